/*
 * Checks RunLock, which takes a lock for each pair of folder and printer under the drive C root.
 * RunLock reports whether the lock is held here or by another run, or gives a message naming the
 * folder and the cause when no lock could be made.
 */
#include "platform/run_lock.h"

#include <gtest/gtest.h>

#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace zorvik::platform {
namespace {

TEST(RunLockTest, ASecondRunOfTheSameFolderAndPrinterFindsItHeld) {
    testing::TempFolder driveC;
    testing::ScopedEnvironment environment;
    environment.set("ZORVIK_DRIVE_C", driveC.path().string());
    // The lock is keyed by both folder and printer. The second lock for the same pair finds it
    // held elsewhere, while another printer on the same folder gets a lock of its own.
    RunLock first("/srv/labels", "zebra");
    RunLock second("/srv/labels", "zebra");
    RunLock otherPrinter("/srv/labels", "sato");
    EXPECT_TRUE(first.held());
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(otherPrinter.held());
    EXPECT_EQ(second.problem(), "");
}

// A drive-C folder where the lock cannot be made is not another run: the folder and the cause
// are said instead.
TEST(RunLockTest, NoLockToBeHadNamesTheFolderAndTheCause) {
    testing::TempFolder driveC;
    testing::ScopedEnvironment environment;
    environment.set("ZORVIK_DRIVE_C", driveC.path().string());
    // A file stands where the lock folder should be, so the lock cannot be created. Neither held
    // nor heldElsewhere is then true, and problem carries the reason instead.
    driveC.write("ZORVIK/locks", "a file where the folder should be");
    RunLock lock("/srv/labels", "zebra");
    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(lock.heldElsewhere());
    EXPECT_EQ(lock.problem(), "No se puede crear el bloqueo de impresión en la carpeta " +
                                  (driveC.path() / "ZORVIK" / "locks").string() +
                                  ": no es una carpeta");
}

}  // namespace
}  // namespace zorvik::platform
