/*
 * Maps characters to the first face that can draw them and remembers the answer, so the faces are
 * searched once per character. The faces belong to FontFace; a Font merely points to them. They
 * have to be added before the first Find, because remembered answers are not revisited.
 */
#include "engine/ui/text/font.h"

#include "engine/core/data_node.h"
#include "engine/core/log.h"
#include "engine/ui/text/font_face.h"

namespace Engine {
namespace {

constexpr const char* DEFAULT_FILES[] = {"/usr/share/fonts/truetype/woowa-bm/BMJUA_ttf.ttf",
                                         "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"};
constexpr char32_t STAND_IN = U'?';

} // namespace

const Font& Font::Default() {
    static const Font font = [] {
        Font made;
        for (const char* file : DEFAULT_FILES)
            if (!made.TryAddFace(file))
                Log::Error("{}: cannot open this font; is its package installed?", file);
        return made;
    }();
    return font;
}

void Font::Read(const DataNode& node) {
    node.Member("files").ForEachItem([this](const DataNode& file) {
        if (!TryAddFace(file.AsText()))
            file.Fail("cannot open this font");
    });
}

bool Font::TryAddFace(const std::string& file) {
    FontFace* face = FontFace::Open(file);
    if (!face)
        return false;
    // The first face that opens sets the capital height for the whole font, fallbacks included.
    if (_faces.empty())
        _capitalHeight = face->CapitalHeight();
    _faces.push_back(face);
    return true;
}

const Font::Character& Font::Find(char32_t character) const {
    const auto [entry, isNew] = _characters.try_emplace(character);
    Character& found = entry->second;
    if (!isNew)
        return found;
    for (FontFace* face : _faces)
        if (const auto advance = face->Advance(character))
            return found = {face, character, *advance};
    // The entry for this character already exists, so the recursion ends even when '?' itself is
    // missing: the inner call finds that entry and returns it with a null face and no advance.
    return found = Find(STAND_IN);
}

} // namespace Engine
