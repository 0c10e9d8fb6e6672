// Times one keystroke in the 4x4 inverse page: from the key press until all
// sixteen result fields show the new inverse. Field 1 of diag(d, 2, 2, 2) is
// retyped with d = 1..9 over and over; the median time is printed.

#include "app/fMain.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
constexpr int Keystrokes = 5000;
constexpr double TargetMicroseconds = 200;

// Sends the press and the release straight to the field and returns only after both are handled.
// For a digit, the character's code is also its Qt key code, since Qt::Key_0 to Qt::Key_9 are 0x30
// to 0x39.
void Type(QWidget *field, QChar character)
{
    const auto key = Qt::Key(character.unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
    QApplication::sendEvent(field, &press);
    QApplication::sendEvent(field, &release);
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TfrmMain window;
    window.show();
    window.findChild<QComboBox *>(QStringLiteral("cmbListOfEquations"))
        ->setCurrentIndex(Morvane::InfoOf(Morvane::Kind::Inverse4).kindIndex);
    window.ShowSelectedPage();
    for (int number = 1; number <= 16; ++number) {
        // Picks fields 1, 6, 11 and 16, so the matrix starts as diag(2, 2, 2, 2).
        const bool diagonal = (number - 1) % 5 == 0;
        window.findChild<QLineEdit *>(QStringLiteral("edtMATC%1").arg(number))->setText(diagonal ? "2" : "0");
    }
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("edtMATC1"));
    auto *inverse11 = window.findChild<QLineEdit *>(QStringLiteral("edtMATC17"));
    auto *inverse44 = window.findChild<QLineEdit *>(QStringLiteral("edtMATC32"));
    // 1/d with the pattern "0.00", for d = 1..9.
    const QString expected[] = {"1.00", "0.50", "0.33", "0.25", "0.20", "0.17", "0.14", "0.13", "0.11"};

    std::vector<double> micros;
    micros.reserve(Keystrokes);
    for (int i = 0; i < Keystrokes; ++i) {
        // Cycles through 1 to 9 (i = 9 gives 1 again), so the typed digit is never 0.
        const int digit = 1 + i % 9;
        // Selecting all first makes the new digit replace the old one; otherwise the field would
        // read "12" and the check below would fail.
        field->selectAll();
        // The timing covers only the two events, and the check just after reads results already
        // updated inside them.
        const auto start = std::chrono::steady_clock::now();
        Type(field, QChar(u'0' + digit));
        const auto end = std::chrono::steady_clock::now();
        // Example: digit 3 gives 1/3, shown as "0.33"; the last diagonal entry stays 1/2, shown as
        // "0.50".
        if (inverse11->text() != expected[digit - 1] || inverse44->text() != QLatin1String("0.50")) {
            std::fprintf(stderr, "keystroke %d: the inverse shows %s\n", i, qPrintable(inverse11->text()));
            return 1;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    // With 5,000 times, index 2,500 is the upper of the two middle values.
    std::nth_element(micros.begin(), micros.begin() + Keystrokes / 2, micros.end());
    const double median = micros[Keystrokes / 2];
    std::printf(
        "4x4 inverse page, one keystroke to all 16 results: median %.1f us over %d keystrokes (target < %.0f us)\n",
        median, Keystrokes, TargetMicroseconds);
    // Exit code 2 means slower than the target; 1 (above) means a wrong result.
    return median < TargetMicroseconds ? 0 : 2;
}
