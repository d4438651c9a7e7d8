#ifndef DEVICELOOKUP_H
#define DEVICELOOKUP_H

#include <QList>
#include <QPair>

// Finding a supported microscope among the video-input devices by the USB identifiers in
// their device paths.  These run on the GUI thread and log nothing.

// Index of the first device whose upper-cased device path contains id, or whose upper-cased
// friendly name (else description) contains name; -1 when none does.  An empty id or name
// never matches; name is taken as it is, so one with lower-case letters never matches.
int findDeviceIndex(const char *name, const char *id);

// findDeviceIndex for the known microscope identifiers in their order; the first index found,
// else -1.
int findMicroscopeDevice(const char *name);

// Whether a device whose path carries "VID_%04X&PID_%04X" of these identifiers is attached.
bool isDevicePresent(int vendorId, int productId);

// Whether that device is attached; when it is, its frame sizes are appended to the list.
bool listDeviceResolutions(int vendorId, int productId, QList<QPair<int, int>> &resolutions);

// Opens the camera at index, asks for MJPG at width x height, reads one frame and answers
// whether the frame has exactly that size.  Call it only while nothing else holds the camera.
bool probeResolution(int index, int width, int height);

#endif // DEVICELOOKUP_H
