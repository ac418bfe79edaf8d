/*
 * Widens push buttons so that their text keeps a margin on each side, over whatever size the base
 * style gives.
 */
#include "platform/ButtonTextStyle.h"

#include <algorithm>

namespace RavoPlatform {

QSize TButtonTextStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                                         const QWidget *widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    if (type == CT_PushButton)
        size.setWidth(std::max(size.width(), contents.width() + 2 * ButtonTextMargin));
    return size;
}

} // namespace RavoPlatform
