#pragma once

#include "engine/core/asset.h"
#include "foundation/namespaces.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Halvora::UIv2 {

// A prefix of widget names, and the class of the widgets that it stands for.
struct TokenData {
    std::string Key;
    std::string ClassName;
    std::string Namespace;
};
BOOST_DESCRIBE_STRUCT(TokenData, (), (Key, ClassName, Namespace))

// The naming rules for a tool that writes binding classes.
class UIGeneratorSettings {
public:
    // Null, with an error line, for as long as the asset is missing.
    static const UIGeneratorSettings* Instance();

    const std::vector<TokenData>& TokenDataList() const { return _tokenDataList; }
    const std::vector<std::string>& IgnoreTokenList() const { return _ignoreTokenList; }

private:
    static inline Asset<UIGeneratorSettings> _instance;

    std::vector<TokenData> _tokenDataList;
    std::vector<std::string> _ignoreTokenList;

    BOOST_DESCRIBE_CLASS(UIGeneratorSettings, (), (), (), (_tokenDataList, _ignoreTokenList))
};

} // namespace Halvora::UIv2
