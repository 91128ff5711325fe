// Least-squares fit of the poles of one B-spline multi-curve (3D and 2D
// curves sharing one parameterisation and one knot vector) to points held by
// the object, for the fitter that tries knot vector after knot vector on the
// same points: nothing proportional to the points is allocated once the
// first fit has sized the buffers, and each fit passes over the points
// twice (the basis of each point and its share of the banded normal
// equations, then the distances); the normal equations are solved by a
// banded Cholesky factorisation, as the least-squares engine solves those
// of its constrained fits.
//
// The points are the rows of SetSize / ChangeRow, in the coordinate layout of
// the multi-lines (x, y, z of every 3D point, then x, y of every 2D point).
// Either end may be passed through: its pole is its point, which then gives
// no equation.  Perform fails (false, results unchanged) when the system
// cannot be solved: fewer equations than unknown poles, a pole that no point
// reaches, a singular (pivot not above 1e-20 of its diagonal entry) or
// non-finite system, knots that do not suit the degree, or a parameter in a
// span of zero length.
#ifndef AppDef_BandedSplineFit_HeaderFile
#define AppDef_BandedSplineFit_HeaderFile

#include <Standard_Boolean.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Integer.hxx>
#include <Standard_Real.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <utility>
#include <vector>

class AppDef_BandedSplineFit
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT AppDef_BandedSplineFit();

  // theNbPoints points of theNb3d 3D and theNb2d 2D coordinates, to be
  // written through ChangeRow.
  Standard_EXPORT void SetSize(const Standard_Integer theNbPoints, const Standard_Integer theNb3d,
                               const Standard_Integer theNb2d);

  // Gives back the memory of the points and of the buffers; no point is
  // left.
  Standard_EXPORT void Clear();

  // The coordinates of point theIndex (1 .. NbPoints).
  Standard_Real* ChangeRow(const Standard_Integer theIndex)
  {
    return &myPoints[static_cast<std::size_t>(theIndex - 1) * myNbCoords];
  }

  Standard_Integer NbPoints() const noexcept { return myNbPoints; }

  // Fits the curves of degree theDegree on theKnots and theMults (ends of
  // multiplicity theDegree + 1) at theParameters[0 .. NbPoints - 1],
  // passing through the first (last) point when theFixFirst (theFixLast).
  Standard_EXPORT Standard_Boolean Perform(const Standard_Real* theParameters, const TColStd_Array1OfReal& theKnots,
                                           const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                                           const Standard_Boolean theFixFirst, const Standard_Boolean theFixLast);

  // The largest 3D and 2D distances of the points that give equations to
  // their curves at their parameters (a NaN distance wins) after the last
  // successful fit.
  Standard_Real MaxError3d() const noexcept { return myMaxError3d; }
  Standard_Real MaxError2d() const noexcept { return myMaxError2d; }

  Standard_Integer NbPoles() const noexcept { return myNbPoles; }

  // Coordinate theCoord (1 .. 3 Nb3d + 2 Nb2d) of pole thePole
  // (1 .. NbPoles) of the last successful fit.
  Standard_Real Pole(const Standard_Integer thePole, const Standard_Integer theCoord) const
  {
    return myPoles[static_cast<std::size_t>(thePole - 1) * myNbCoords + theCoord - 1];
  }

private:
  // One fit: its degree and poles, the points FirstFit .. LastFit (from 0)
  // that give equations, the end poles passed through.
  struct Layout
  {
    Standard_Integer Degree, NbPoles, FirstFit, LastFit, FirstFree, NbUnknowns;
    Standard_Boolean FixFirst, FixLast;
  };

  template <int TheC, int... TheDegrees>
  Standard_Boolean dispatch(const Standard_Real* theParameters, const Layout& theL,
                            std::integer_sequence<int, TheDegrees...>);
  template <int TheC, int... TheDegrees>
  void measureDispatch(const Layout& theL, std::integer_sequence<int, TheDegrees...>);
  template <int TheW, int TheC>
  Standard_Boolean assemble(const Standard_Real* theParameters, const Layout& theL);
  template <int TheW, int TheC>
  void             measure(const Layout& theL);
  template <int TheW, int TheC>
  Standard_Boolean solveNormal(const Layout& theL);

  std::vector<Standard_Real> myPoints;
  std::vector<Standard_Real> myFlatKnots;
  std::vector<Standard_Real> myBasis;
  std::vector<int>           myFirstPole;
  std::vector<Standard_Real> myPoles;
  std::vector<Standard_Real> myRhs;
  std::vector<Standard_Real> myNormal;
  std::vector<Standard_Real> mySums;
  std::vector<Standard_Real> myDiagonal;
  Standard_Integer           myNbPoints;
  Standard_Integer           myNb3d;
  Standard_Integer           myNb2d;
  Standard_Integer           myNbCoords;
  Standard_Integer           myNbPoles;
  Standard_Real              myMaxError3d;
  Standard_Real              myMaxError2d;
};

#endif
