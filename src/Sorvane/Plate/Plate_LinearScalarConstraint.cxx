#include <Plate_LinearScalarConstraint.hxx>
