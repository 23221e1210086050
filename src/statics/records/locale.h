#pragma once

#include <string>

#include "statics/data.h"

namespace Halvora::Statics {

// One text in every language, found by key. The game ships no such table.
struct Locale : Data {
    static constexpr const char* TABLE_NAME = "Locale";

    std::string en;
    std::string zh_simp;
    std::string zh_trad;
    std::string ja;
    std::string ko;
    std::string de;
    std::string fr;
    std::string es;
    std::string po;
    std::string ar;
    std::string it;
    std::string tu;
    std::string th;
    std::string id_;
};
BOOST_DESCRIBE_STRUCT(Locale, (Data), (en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_))

} // namespace Halvora::Statics
