/*
 * Feeds arbitrary text to the parser of one static table, picked by the remainder of the input's
 * length, so adding one byte moves the same text on to another table.
 */
#include "fuzz/fuzzed_game.h"
#include "statics/data_base.h"
#include "statics/tables.h"

#include <boost/mp11/algorithm.hpp>

// The input's length chooses the table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Halvora::Statics;
    constexpr std::size_t TABLE_COUNT = boost::mp11::mp_size<Tables>::value;
    boost::mp11::mp_with_index<TABLE_COUNT>(size % TABLE_COUNT, [&](auto index) {
        DataBase::Parse<boost::mp11::mp_at<Tables, decltype(index)>>(Testing::AsText(data, size));
    });
    return 0;
}
