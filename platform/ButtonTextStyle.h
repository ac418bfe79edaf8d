#pragma once

// The desktop's widget style with room around the texts of push buttons. The standard style
// sizes a button whose text is longer than its least width to the text and a few pixels, so that
// a long caption runs up to the frame; every button keeps a margin on both sides of its text
// instead, whatever colour theme and style sheet the window has.

#include <QProxyStyle>

namespace RavoPlatform {

// The least room, in pixels, between a push button's text and each of its sides.
inline constexpr int ButtonTextMargin = 8;

class TButtonTextStyle : public QProxyStyle
{
public:
    // Over the style of that name, as the style factory makes it.
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override;
};

} // namespace RavoPlatform
