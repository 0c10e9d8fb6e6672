/*
 * A test class with no test slots, run by MORVANE_TEST_MAIN.
 */
#include "TestMain.h"
class TestListWindow : public QObject { Q_OBJECT };
MORVANE_TEST_MAIN(TestListWindow)
#include "TestListWindow.moc"
