#include <gtest/gtest.h>

#include <QCoreApplication>

// The archive finds its default file through the application's names, as the program sets them.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("VELARO 2007"));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
