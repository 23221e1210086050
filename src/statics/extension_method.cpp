/*
 * Resolves a text key to the Locale row's column for the current language, then turns written-out
 * line breaks into real ones. The variant with parameters passes that result on to Fill. Both
 * failures are logged and still give a text to show.
 */
#include "statics/extension_method.h"

#include <fmt/format.h>

#include "app/app.h"
#include "statics/data_base.h"
#include "statics/records/locale.h"

namespace Halvora::Statics {

namespace {

// The column is id_ for Indonesian because id is already the row's number in Data.
constexpr std::pair<SystemLanguage, std::string Locale::*> COLUMNS[] = {
    {SystemLanguage::English, &Locale::en},
    {SystemLanguage::Japanese, &Locale::ja},
    {SystemLanguage::Korean, &Locale::ko},
    {SystemLanguage::ChineseSimplified, &Locale::zh_simp},
    {SystemLanguage::ChineseTraditional, &Locale::zh_trad},
    {SystemLanguage::German, &Locale::de},
    {SystemLanguage::French, &Locale::fr},
    {SystemLanguage::Spanish, &Locale::es},
    {SystemLanguage::Thai, &Locale::th},
    {SystemLanguage::Indonesian, &Locale::id_},
    {SystemLanguage::Portuguese, &Locale::po},
    {SystemLanguage::Arabic, &Locale::ar},
    {SystemLanguage::Turkish, &Locale::tu},
    {SystemLanguage::Italian, &Locale::it},
};

const std::string& TextIn(SystemLanguage wanted, const Locale& row) {
    for (const auto& [language, column] : COLUMNS) {
        if (language == wanted) {
            return row.*column;
        }
    }
    // Reached for a language outside COLUMNS. An empty cell of a listed language comes back empty,
    // not as the key.
    return row.key;
}

std::string WithLineBreaks(std::string text) {
    constexpr std::string_view ESCAPED_BREAK = "\\n";
    // The two characters backslash and n become one break, and the search resumes there, as a real
    // break cannot match again.
    for (size_t at = text.find(ESCAPED_BREAK); at != std::string::npos; at = text.find(ESCAPED_BREAK, at)) {
        text.replace(at, ESCAPED_BREAK.size(), "\n");
    }
    return text;
}

} // namespace

std::string ExtensionMethod::Locale(std::string_view o) {
    if (o.empty()) {
        return {};
    }
    // The qualifier is needed because inside this class plain Locale names the method.
    const auto* row = DataBase::Get<Statics::Locale>(o);
    if (!row) {
        Log::Info("<color=#FF0000>Not Found : {}</color>", o);
        return std::string(o);
    }
    return WithLineBreaks(TextIn(Core::App::Language(), *row));
}

std::string ExtensionMethod::Fill(const std::string& text, fmt::format_args parameters) {
    try {
        return fmt::vformat(text, parameters);
    } catch (const fmt::format_error& error) {
        Log::Error("[ExtensionMethod.Locale] {}: {}", error.what(), text);
        return text;
    }
}

} // namespace Halvora::Statics
