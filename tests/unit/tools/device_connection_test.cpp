// SPDX-License-Identifier: Apache-2.0
//
// What a device address tells: is there a way back, and what of it may be shown.
#include "tools/device_connection.h"

#include <gtest/gtest.h>

using tools::Bidirectional;

TEST(DeviceConnection, HasAWayBackByNetworkPortAndByUsb) {
  EXPECT_EQ(tools::bidirectional("socket://192.0.2.7:9100"), Bidirectional::Yes);
  EXPECT_EQ(tools::bidirectional("usb://CORVANTIEL/TQR7?serial=1"), Bidirectional::Yes);
  EXPECT_EQ(tools::bidirectional("SOCKET://192.0.2.7"), Bidirectional::Yes);
}

TEST(DeviceConnection, HasNoWayBackWhereTheBackendOnlySends) {
  EXPECT_EQ(tools::bidirectional("lpd://192.0.2.7/queue"), Bidirectional::No);
  EXPECT_EQ(tools::bidirectional("file:/dev/null"), Bidirectional::No);
  EXPECT_EQ(tools::bidirectional("/dev/usb/lp0"), Bidirectional::No);
  EXPECT_EQ(tools::bidirectional("ipp://server/printers/photo"), Bidirectional::No);
}

TEST(DeviceConnection, CannotBeToldOfOtherBackends) {
  EXPECT_EQ(tools::bidirectional("beh://1/0/60/socket://printer"), Bidirectional::CannotTell);
  EXPECT_EQ(tools::bidirectional(""), Bidirectional::CannotTell);
  EXPECT_EQ(tools::bidirectional("socketry://printer"), Bidirectional::CannotTell);
}

TEST(DeviceConnection, IsShownWithoutHostAndPassword) {
  EXPECT_EQ(tools::without_private_parts("socket://erna:secret@printer.erna.example:9100/?a=b"),
            "socket://HOST:9100/?a=b");
  EXPECT_EQ(tools::without_private_parts("socket://[fe80::1]:9100"), "socket://HOST:9100");
  EXPECT_EQ(tools::without_private_parts("socket://printer"), "socket://HOST");
}

TEST(DeviceConnection, IsShownWithoutSerialNumberAndPaths) {
  EXPECT_EQ(tools::without_private_parts("usb://CORVANTIEL/TQR7?serial=A1234"), "usb://…");
  EXPECT_EQ(tools::without_private_parts("lpd://erna@server/queue"), "lpd://…");
  EXPECT_EQ(tools::without_private_parts("file:/home/erna/out"), "file:…");
}
