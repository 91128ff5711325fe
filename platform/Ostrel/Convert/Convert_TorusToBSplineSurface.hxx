// Rational B-spline surface of a torus O + (R + r cos v)(cos u X + sin u Y)
// + r sin v Z, rational quadratic in both directions: the whole torus
// (periodic in U and V); the part between two parameters in U (theUTrim
// true; V whole and V-periodic) or in V (theUTrim false; U whole and
// U-periodic); or the patch [U1, U2] x [V1, V2].  A range that is empty or
// longer than 2 pi raises Standard_DomainError.
#ifndef Convert_TorusToBSplineSurface_HeaderFile
#define Convert_TorusToBSplineSurface_HeaderFile

#include <Convert_ElementarySurfaceToBSplineSurface.hxx>
#include <gp_Torus.hxx>

class Convert_TorusToBSplineSurface : public Convert_ElementarySurfaceToBSplineSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit Convert_TorusToBSplineSurface(const gp_Torus& theTorus);

  Standard_EXPORT Convert_TorusToBSplineSurface(const gp_Torus& theTorus, const Standard_Real theParam1,
                                                const Standard_Real    theParam2,
                                                const Standard_Boolean theUTrim = Standard_True);

  Standard_EXPORT Convert_TorusToBSplineSurface(const gp_Torus& theTorus, const Standard_Real theU1,
                                                const Standard_Real theU2, const Standard_Real theV1,
                                                const Standard_Real theV2);
};

#endif
