#include <Plate_PinpointConstraint.hxx>
