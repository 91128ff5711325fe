// Kinds of bisecting loci.
#ifndef GccInt_IType_HeaderFile
#define GccInt_IType_HeaderFile

enum GccInt_IType
{
  GccInt_Lin,
  GccInt_Cir,
  GccInt_Ell,
  GccInt_Par,
  GccInt_Hpr,
  GccInt_Pnt
};

#endif
