#include "core/widgets/glyph_cells.h"

#include <utility>

void GlyphCells::setText(const QString &text)
{
    if (text == m_text)
        return;
    if (text.size() != m_text.size()) {
        beginResetModel();
        m_text = text;
        endResetModel();
    } else {
        const QString before = std::exchange(m_text, text);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) != before.at(i)) {
                const QModelIndex changed = index(int(i));
                emit dataChanged(changed, changed, {GlyphRole});
            }
        }
    }
    emit textChanged();
}

int GlyphCells::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_text.size());
}

QVariant GlyphCells::data(const QModelIndex &index, int role) const
{
    if (role != GlyphRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return QString(m_text.at(index.row()));
}

QHash<int, QByteArray> GlyphCells::roleNames() const
{
    return {{GlyphRole, "glyph"}};
}
