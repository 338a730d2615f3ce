#include <QString>

// In Qt 6.4, `texto == "literal"` is false for some equal texts: after two capital accented letters its vectorised
// UTF-8 comparison loses its place in the sixteen plain letters that follow, as in "DESCRIÇÃO / PLANO DE CONTAS". The
// headings of the reports are such texts, so the one function behind those operators is defined here, in every program
// (see src/CMakeLists.txt): a definition in the program takes the place of the library's.
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
int QString::compare_helper(const QChar* data1, qsizetype length1, const char* data2, qsizetype length2,
                            Qt::CaseSensitivity cs) {
    return QStringView(data1, length1).compare(QString::fromUtf8(data2, length2), cs);
}
#endif
