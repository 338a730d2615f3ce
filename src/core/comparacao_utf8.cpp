#include <QString>

// In Qt 6.4, `texto == "literal"` is sometimes false for equal texts of more than 16 characters with accents: the
// vectorised UTF-8 comparison loses its place. Nearly every text of this program is such a text, so the one function
// behind those operators is supplied here, where the linker finds it before the library's.
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
int QString::compare_helper(const QChar* data1, qsizetype length1, const char* data2, qsizetype length2,
                            Qt::CaseSensitivity cs) {
    return QStringView(data1, length1).compare(QString::fromUtf8(data2, length2), cs);
}
#endif
