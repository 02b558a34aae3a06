#include "app/console/terminal_text.h"

namespace {

constexpr char16_t escape = 0x1b;
constexpr char16_t bell = 0x07;
constexpr char16_t csi8 = 0x9b;
constexpr char16_t stringTerminator8 = 0x9c;

bool isControl(char16_t c)
{
    return (c < 0x20 && c != u'\n') || (c >= 0x7f && c <= 0x9f);
}

// The 8-bit introducers of a control string (DCS, SOS, OSC, PM, APC), which runs to its terminator.
bool opensControlString8(char16_t c)
{
    return c == 0x90 || c == 0x98 || c == 0x9d || c == 0x9e || c == 0x9f;
}

// The same introducers after ESC: P, X, ], ^, _.
bool opensControlString7(char16_t c)
{
    return c == u'P' || c == u'X' || c == u']' || c == u'^' || c == u'_';
}

// The index after a control sequence's final byte (0x40–0x7E), its parameters starting at `from`.
qsizetype afterControlSequence(const QString &text, qsizetype from)
{
    qsizetype i = from;
    while (i < text.size() && !(text.at(i).unicode() >= 0x40 && text.at(i).unicode() <= 0x7e))
        ++i;
    return qMin(i + 1, text.size());
}

// The index after a control string's terminator (BEL, ST, or ESC \), its body starting at `from`.
qsizetype afterControlString(const QString &text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == bell || c == stringTerminator8)
            return i + 1;
        if (c == escape && i + 1 < text.size() && text.at(i + 1) == u'\\')
            return i + 2;
    }
    return text.size();
}

} // namespace

QString terminalText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t c = text.at(i).unicode();
        if (c == escape && i + 1 < text.size()) {
            const char16_t next = text.at(i + 1).unicode();
            if (next == u'[')
                i = afterControlSequence(text, i + 2);
            else if (opensControlString7(next))
                i = afterControlString(text, i + 2);
            else
                i += 2; // a two-character escape such as ESC c (reset)
        } else if (c == csi8) {
            i = afterControlSequence(text, i + 1);
        } else if (opensControlString8(c)) {
            i = afterControlString(text, i + 1);
        } else {
            if (!isControl(c))
                shown += text.at(i);
            ++i;
        }
    }
    return shown;
}
