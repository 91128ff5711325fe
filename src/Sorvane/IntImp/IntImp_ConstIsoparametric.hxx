// The parameter held fixed by the point solver on two surfaces, in the
// order U1, V1, U2, V2 of the four parameters.  ChoixRef maps an index 0..3
// to its code; every conversion of an index into a code goes through it.
#ifndef IntImp_ConstIsoparametric_HeaderFile
#define IntImp_ConstIsoparametric_HeaderFile

#include <Standard_Macro.hxx>

enum IntImp_ConstIsoparametric
{
  IntImp_ConstU1,
  IntImp_ConstV1,
  IntImp_ConstU2,
  IntImp_ConstV2
};

// {IntImp_ConstU1, IntImp_ConstV1, IntImp_ConstU2, IntImp_ConstV2}
extern Standard_EXPORT const IntImp_ConstIsoparametric* const ChoixRef;

#endif
