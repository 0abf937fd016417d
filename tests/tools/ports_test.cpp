/*
 * Checks how DOS port names map to devices. portDevice accepts LPT1 to LPT3 and COM1 to COM5 in
 * any case, with or without a single colon, and a ZORVIK_PORT_<name> environment variable takes
 * the place of the default device. isUnmappedDevice tells device-like names that have no mapping
 * apart from names that stay ordinary files.
 */
#include "platform/ports.h"

#include <gtest/gtest.h>

#include "tests/support/scoped_environment.h"

namespace zorvik::platform {
namespace {

TEST(PortsTest, MapsPortNamesInAnyCaseWithOrWithoutColon) {
    testing::ScopedEnvironment environment;
    // All eight overrides are cleared so that the defaults show whatever the calling environment
    // holds.
    for (const char* port : {"LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3", "COM4", "COM5"})
        environment.unset(std::string("ZORVIK_PORT_") + port);
    environment.set("ZORVIK_PORT_COM2", "/tmp/com2.bin");
    // COMn maps to /dev/ttyS(n-1), so COM5 gives /dev/ttyS4, and only Com2 comes from the variable
    // set above.
    struct Case {
        const char* name;
        const char* device;
        bool overridden;
    } cases[] = {
        {"Com1:", "/dev/ttyS0", false},
        {"com1", "/dev/ttyS0", false},
        {"COM5", "/dev/ttyS4", false},
        {"Com2:", "/tmp/com2.bin", true},
    };
    for (const Case& c : cases) {
        std::optional<PortDevice> device = portDevice(c.name);
        ASSERT_TRUE(device) << c.name;
        EXPECT_EQ(device->path, c.device) << c.name;
        EXPECT_EQ(device->overridden, c.overridden) << c.name;
    }
    std::optional<PortDevice> lpt3 = portDevice("lpt3:");
    ASSERT_TRUE(lpt3);
    // The test accepts either of two device paths for LPT3.
    EXPECT_TRUE(lpt3->path == "/dev/usb/lp2" || lpt3->path == "/dev/lp2") << lpt3->path;
    // A doubled colon, a two-digit or zero number, a missing number, PRN, an empty name and a lone
    // colon are all refused.
    for (const char* other : {"Lpt4", "Lpt0", "Com6", "Com", "Lpt1::", "Lpt11", "Prn", "", ":"})
        EXPECT_FALSE(portDevice(other)) << other;
}

// Other device names never become files in the working folder; file names and drives stay files.
TEST(PortsTest, TellsDevicesThatAreNoMappedPortFromFiles) {
    // Numbers beyond the mapped range and other reserved device names count as unmapped devices.
    for (const char* device :
         {"Com9:", "com9", "COM10", "Lpt0:", "LPT4", "Prn", "aux:", "NUL", "con", "Usb001:"})
        EXPECT_TRUE(isUnmappedDevice(device)) << device;
    // Mapped ports, bare drive letters, names with an extension, paths, names with several colons
    // and a name without a number stay files.
    for (const char* file : {"Com1:", "lpt3", "C:", "d:", "x.001", "Company.txt", "Com9.txt",
                             "/tmp/Com9:", "C:\\Com9:", "a:b:", ":", "", "LPT"})
        EXPECT_FALSE(isUnmappedDevice(file)) << file;
}

}  // namespace
}  // namespace zorvik::platform
