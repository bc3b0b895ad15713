#pragma once

#include <QHeaderView>

namespace tessaro {

struct TitleGridLook;

// The title row of the title grid: bold titles in the theme's header text colour on its
// fixed-cell colour, as high as a picture row.
class TitleGridHeader : public QHeaderView {
    Q_OBJECT
public:
    // A title starts this far into its column, and a column leaves as much after its title.
    static constexpr int kTextMargin = 2;

    TitleGridHeader(const TitleGridLook& look, QWidget* parent);

    // The width of a column that shows its bold title with a margin on both sides.
    int titleWidth(int logicalIndex) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QFont titleFont() const;

    const TitleGridLook& m_look;
};

} // namespace tessaro
