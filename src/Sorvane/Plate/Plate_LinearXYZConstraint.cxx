#include <Plate_LinearXYZConstraint.hxx>
