#pragma once

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#define STATICS_KEY_CONSTANT(r, unused, name) static constexpr const char* name = BOOST_PP_STRINGIZE(name);

// Declares the row keys that code may name: one constant for each, holding its own name, and NAMED_KEYS listing them.
#define STATICS_NAMED_KEYS(...)                                                                                        \
    BOOST_PP_SEQ_FOR_EACH(STATICS_KEY_CONSTANT, , BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))                               \
    static constexpr const char* NAMED_KEYS[] = {__VA_ARGS__}
