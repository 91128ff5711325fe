// Normals of parametric surfaces S(u, v), at regular and at singular points.
//
// The non-unit normal is V = D1U ^ D1V.  Where it vanishes (a sphere pole, a
// cone apex, a degenerate edge), the normal is the limit of V / |V| when the
// point is approached from inside the parameter domain; it is found from
// higher derivatives.
//
// Tables of derivatives are TColgp_Array2OfVec read with absolute indices:
// entry (i, j) is the derivative of order i in u and j in v (tables indexed
// from 0).  Tables too small for the orders asked raise Standard_OutOfRange.
//
// Tolerances are absolute on magnitudes and plain on sines:
// - a first derivative counts as null when its magnitude is at most the
//   tolerance, or at most the tolerance times the other derivative's
//   magnitude;
// - two vectors count as parallel when the sine of their angle is at most
//   the tolerance;
// - a derivative of V counts as null when its magnitude is at most MagTol.
#ifndef CSLib_HeaderFile
#define CSLib_HeaderFile

#include <CSLib_NormalStatus.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColgp_Array2OfVec.hxx>
#include <gp_Dir.hxx>
#include <gp_Vec.hxx>

class CSLib
{
public:
  DEFINE_STANDARD_ALLOC

  // The normal from the first derivatives.  Status: CSLib_Defined with
  // theNormal = unit(D1U ^ D1V); otherwise the reason (D1NuIsNull,
  // D1NvIsNull, D1NuIsNullAndD1NvIsNull, D1NuNvRatioIsNull,
  // D1NvNuRatioIsNull, D1NuIsParallelD1Nv) and theNormal is left unchanged.
  Standard_EXPORT static void Normal(const gp_Vec& theD1U, const gp_Vec& theD1V, const Standard_Real theMagTol,
                                     CSLib_NormalStatus& theStatus, gp_Dir& theNormal);

  // The normal at a point where D1U or D1V may vanish, from the second
  // derivatives: near the point, V is about the first-order terms of
  // (D1U + D2U du + D2UV dv) ^ (D1V + D2UV du + D2V dv).
  // - D1U and D1V regular: done, CSLib_Defined, unit(D1U ^ D1V).
  // - D1U and D1V not null but parallel: not done, CSLib_D1NuIsParallelD1Nv.
  // - D1U null: V ~ du (D2U ^ D1V) + dv (D2UV ^ D1V); D1V null:
  //   V ~ du (D1U ^ D2UV) + dv (D1U ^ D2V); both null:
  //   V ~ du^2 (D2U ^ D2UV) + du dv (D2U ^ D2V) + dv^2 (D2UV ^ D2V).
  //   Done in every case; the status is D1NuIsNull, D1NvIsNull or
  //   D1NuIsNullAndD1NvIsNull when those terms are all parallel (theNormal
  //   is along the first that is not null, its sense that of a move along
  //   +u, else +v), CSLib_InfinityOfSolutions when they are not, and
  //   CSLib_Singular when they all vanish.
  // theNormal is written only when a normal is found.
  Standard_EXPORT static void Normal(const gp_Vec& theD1U, const gp_Vec& theD1V, const gp_Vec& theD2U,
                                     const gp_Vec& theD2V, const gp_Vec& theD2UV, const Standard_Real theSinTol,
                                     Standard_Boolean& theDone, CSLib_NormalStatus& theStatus,
                                     gp_Dir& theNormal);

  // The limit normal from the derivatives of V: theDerNUV(i, j) for
  // i, j = 0 .. theMaxOrder + 1.  The lowest order k <= theMaxOrder with a
  // derivative of V not null is searched (order 0 is V itself);
  // (theOrderU, theOrderV) is the first such derivative, with OrderU rising.
  // Near the point V ~ sum over i + j = k of C(k, i) du^i dv^j DerNUV(i, j).
  // When these terms are all parallel, the normal is along them, with the
  // sense that V takes when the point is approached from the side of the
  // larger part of the domain [theUmin, theUmax] x [theVmin, theVmax]:
  // status CSLib_Defined.  When they are not parallel: CSLib_InfinityOfSolutions;
  // when no order up to theMaxOrder is found: CSLib_Singular.  theNormal is
  // written only with CSLib_Defined; the orders are written whenever an
  // order is found.
  Standard_EXPORT static void Normal(const Standard_Integer theMaxOrder, const TColgp_Array2OfVec& theDerNUV,
                                     const Standard_Real theMagTol, const Standard_Real theU,
                                     const Standard_Real theV, const Standard_Real theUmin,
                                     const Standard_Real theUmax, const Standard_Real theVmin,
                                     const Standard_Real theVmax, CSLib_NormalStatus& theStatus,
                                     gp_Dir& theNormal, Standard_Integer& theOrderU,
                                     Standard_Integer& theOrderV);

  // The derivative of order (theNu, theNv) of V = D1U ^ D1V, from the
  // surface derivatives theDerSurf(i, j) for i <= theNu + 1, j <= theNv + 1
  // (entry (0, 0) is not read).
  Standard_EXPORT static gp_Vec DNNUV(const Standard_Integer theNu, const Standard_Integer theNv,
                                      const TColgp_Array2OfVec& theDerSurf);

  // The derivative of order (theNu, theNv) of the unit normal W / |W|,
  // where W is V divided by (u - u0)^theOrderU (v - v0)^theOrderV, from the
  // derivatives of V theDerNUV(i, j) for i <= theNu + theOrderU,
  // j <= theNv + theOrderV.  With orders (0, 0) this is the unit normal
  // V / |V| and its derivatives.  At a singular point the result follows the
  // sense of theDerNUV(theOrderU, theOrderV); the order (0, 0) gives that
  // unit vector itself, against which a caller can compare the sense chosen
  // by Normal.  W(0, 0) null raises Standard_ConstructionError.
  Standard_EXPORT static gp_Vec DNNormal(const Standard_Integer theNu, const Standard_Integer theNv,
                                         const TColgp_Array2OfVec& theDerNUV,
                                         const Standard_Integer theOrderU = 0,
                                         const Standard_Integer theOrderV = 0);
};

#endif
