#pragma once

#include <QHeaderView>

namespace tessaro {

struct TitleGridLook;

// The title row of the title grid: bold titles in the theme's header text colour on its
// fixed-cell colour, as high as a picture row.
class TitleGridHeader : public QHeaderView {
    Q_OBJECT
public:
    TitleGridHeader(const TitleGridLook& look, QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    const TitleGridLook& m_look;
};

} // namespace tessaro
