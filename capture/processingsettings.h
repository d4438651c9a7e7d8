#ifndef PROCESSINGSETTINGS_H
#define PROCESSINGSETTINGS_H

#include <QMetaType>

// Parameters of the image operations. The structure carries no defaults of its own:
// the processing thread starts from its own initial values.
struct ProcessingSettings
{
    int smoothType;
    int smoothSize1;
    int smoothSize2;
    double smoothSigma1;
    double smoothSigma2;
    int dilateIterations;
    int erodeIterations;
    int flipMode;
};

Q_DECLARE_METATYPE(ProcessingSettings)

#endif // PROCESSINGSETTINGS_H
