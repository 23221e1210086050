#pragma once

#include "engine/render/sprite.h"
#include "foundation/namespaces.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace Halvora::Util {

// The look and the timing of the two forms of SimpleLoading.
class SimpleLoadingSettings {
public:
    // With HeartBeat the icon stands still.
    enum class EPartsOfScreenIconDirectingStyle { Rotation, HeartBeat };
    BOOST_DESCRIBE_NESTED_ENUM(EPartsOfScreenIconDirectingStyle, Rotation, HeartBeat)

    struct FullOfScreen {
        Color DimdColor = COLOR_BLACK;
        // Null shows no picture.
        Asset<Sprite> Thumbnail;
        float Duration_show = 0.25F;
        float Duration_hide = 0.25F;
        BOOST_DESCRIBE_CLASS(FullOfScreen, (), (DimdColor, Thumbnail, Duration_show, Duration_hide), (), ())
    };

    struct PartsOfScreen {
        Color DimdColor = COLOR_CLEAR;
        // Null keeps the template's.
        Asset<Sprite> LoadingIcon;
        EPartsOfScreenIconDirectingStyle DirectingStyle = EPartsOfScreenIconDirectingStyle::Rotation;
        // Clockwise turns a second.
        float DirectingSpeed = 1;
        BOOST_DESCRIBE_CLASS(PartsOfScreen, (), (DimdColor, LoadingIcon, DirectingStyle, DirectingSpeed), (), ())
    };

    const FullOfScreen& FullOfScreenInfo() const { return _fullOfScreen; }
    const PartsOfScreen& PartsOfScreenInfo() const { return _partsOfScreen; }

private:
    FullOfScreen _fullOfScreen;
    PartsOfScreen _partsOfScreen;

    BOOST_DESCRIBE_CLASS(SimpleLoadingSettings, (), (), (), (_fullOfScreen, _partsOfScreen))
};

} // namespace Halvora::Util
