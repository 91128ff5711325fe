// Static functions of the elementary curves of space and of the plane:
// points, derivatives and parameters of lines and conics, the periodic
// parameter tools, and the lifting of plane elements into a frame of space.
//
// Parameterisations, the same in space and in the plane (O, X and Y are the
// location and the stored X and Y directions of the curve's frame, D the
// direction of a line):
//   line       O + u D                          u: signed arc length
//   circle     O + R (cos u X + sin u Y)
//   ellipse    O + a cos u X + b sin u Y        a major, b minor radius
//   hyperbola  O + a cosh u X + b sinh u Y      the branch on the side of X
//   parabola   O + u^2 / (4 F) X + u Y          F focal length, apex O
// A plane frame (gp_Ax22d) may be indirect: its stored Y is used, so the
// parameter of a circle or an ellipse then runs clockwise.  A parabola of
// focal length 0 degenerates to the line O + u X along its axis.
//
// Parameters of a point P, from its local coordinates x = (P - O).X and
// y = (P - O).Y:
//   line       (P - O).D, the foot of the perpendicular
//   circle     atan2(y, x) in [0, 2 pi): the nearest point of the circle
//                (0 for the centre)
//   ellipse    atan2(y / b, x / a) in [0, 2 pi)
//   hyperbola  asinh(y / b)
//   parabola   y
// A point on the curve gets its parameter back.  For a point off an ellipse,
// a hyperbola or a parabola the result is that of these local inverses, not
// the parameter of the nearest point.  A flat ellipse (b = 0) gives
// acos(x / a) in [0, pi] and a flat hyperbola acosh(x / a) >= 0.
//
// DN(U, ..., N) is the derivative of order N >= 1 with respect to U; an
// order below 1 raises Standard_RangeError (empty message).
#ifndef ElCLib_HeaderFile
#define ElCLib_HeaderFile

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Circ.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Dir.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Elips.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab.hxx>
#include <gp_Parab2d.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

#include <Standard_RangeError.hxx>

#include <cmath>
#include <type_traits>

class ElCLib
{
private:
  // The helpers come first: the functions below deduce their return types.
  // The same code serves space and the plane: the frames, points and
  // vectors of both are reached through these overloads.
  static const gp_XYZ& crd(const gp_Pnt& theP) noexcept { return theP.XYZ(); }
  static const gp_XY&  crd(const gp_Pnt2d& theP) noexcept { return theP.XY(); }
  static const gp_XYZ& crd(const gp_Dir& theD) noexcept { return theD.XYZ(); }
  static const gp_XY&  crd(const gp_Dir2d& theD) noexcept { return theD.XY(); }

  // O + theX X + theY Y, and theX X + theY Y, on a conic's frame.
  static gp_Pnt point(const gp_Ax2& thePos, const Standard_Real theX, const Standard_Real theY) noexcept
  {
    gp_XYZ aRes;
    aRes.SetLinearForm(theX, thePos.XDirection().XYZ(), theY, thePos.YDirection().XYZ(), thePos.Location().XYZ());
    return gp_Pnt(aRes);
  }
  static gp_Pnt2d point(const gp_Ax22d& thePos, const Standard_Real theX, const Standard_Real theY) noexcept
  {
    gp_XY aRes;
    aRes.SetLinearForm(theX, thePos.XDirection().XY(), theY, thePos.YDirection().XY(), thePos.Location().XY());
    return gp_Pnt2d(aRes);
  }
  static gp_Vec vec(const gp_Ax2& thePos, const Standard_Real theX, const Standard_Real theY) noexcept
  {
    gp_XYZ aRes;
    aRes.SetLinearForm(theX, thePos.XDirection().XYZ(), theY, thePos.YDirection().XYZ());
    return gp_Vec(aRes);
  }
  static gp_Vec2d vec(const gp_Ax22d& thePos, const Standard_Real theX, const Standard_Real theY) noexcept
  {
    gp_XY aRes;
    aRes.SetLinearForm(theX, thePos.XDirection().XY(), theY, thePos.YDirection().XY());
    return gp_Vec2d(aRes);
  }

  // Local coordinates of theP on a conic's frame.
  template <class Ax, class Pnt>
  static void local(const Ax& thePos, const Pnt& theP, Standard_Real& theX, Standard_Real& theY) noexcept
  {
    const auto aD = crd(theP) - crd(thePos.Location());
    theX          = aD.Dot(crd(thePos.XDirection()));
    theY          = aD.Dot(crd(thePos.YDirection()));
  }

  static void checkOrder(const Standard_Integer theN)
  {
    if (theN < 1)
      Standard_RangeError::Raise("");
  }

  // (cos, sin) differentiated theN times, from theCos = cos u, theSin = sin u.
  static void trigDerivative(const Standard_Real theCos, const Standard_Real theSin, const Standard_Integer theN,
                             Standard_Real& theDCos, Standard_Real& theDSin) noexcept
  {
    switch (theN & 3)
    {
      case 0: theDCos = theCos; theDSin = theSin; break;
      case 1: theDCos = -theSin; theDSin = theCos; break;
      case 2: theDCos = -theCos; theDSin = -theSin; break;
      default: theDCos = theSin; theDSin = -theCos; break;
    }
  }

  // Lines.
  template <class Ax>
  static auto lineValue(const Standard_Real theU, const Ax& thePos) noexcept
  {
    return std::decay_t<decltype(thePos.Location())>(crd(thePos.Location()) + crd(thePos.Direction()) * theU);
  }
  template <class Ax, class Pnt, class Vec>
  static void lineD1(const Standard_Real theU, const Ax& thePos, Pnt& theP, Vec& theV1) noexcept
  {
    theP  = Pnt(crd(thePos.Location()) + crd(thePos.Direction()) * theU);
    theV1 = Vec(thePos.Direction());
  }
  template <class Ax, class Pnt>
  static Standard_Real lineParam(const Ax& thePos, const Pnt& theP) noexcept
  {
    return (crd(theP) - crd(thePos.Location())).Dot(crd(thePos.Direction()));
  }

  // Circles and ellipses: O + theA cos u X + theB sin u Y.
  template <class Ax, class Pnt, class Vec>
  static void trigD1(const Standard_Real theU, const Ax& thePos, const Standard_Real theA,
                     const Standard_Real theB, Pnt& theP, Vec& theV1) noexcept
  {
    const Standard_Real aCos = std::cos(theU), aSin = std::sin(theU);
    theP  = point(thePos, theA * aCos, theB * aSin);
    theV1 = vec(thePos, -theA * aSin, theB * aCos);
  }
  template <class Ax, class Pnt, class Vec>
  static void trigD2(const Standard_Real theU, const Ax& thePos, const Standard_Real theA,
                     const Standard_Real theB, Pnt& theP, Vec& theV1, Vec& theV2) noexcept
  {
    const Standard_Real aCos = std::cos(theU), aSin = std::sin(theU);
    theP  = point(thePos, theA * aCos, theB * aSin);
    theV1 = vec(thePos, -theA * aSin, theB * aCos);
    theV2 = vec(thePos, -theA * aCos, -theB * aSin);
  }
  template <class Ax, class Pnt, class Vec>
  static void trigD3(const Standard_Real theU, const Ax& thePos, const Standard_Real theA,
                     const Standard_Real theB, Pnt& theP, Vec& theV1, Vec& theV2, Vec& theV3) noexcept
  {
    const Standard_Real aCos = std::cos(theU), aSin = std::sin(theU);
    theP  = point(thePos, theA * aCos, theB * aSin);
    theV1 = vec(thePos, -theA * aSin, theB * aCos);
    theV2 = vec(thePos, -theA * aCos, -theB * aSin);
    theV3 = vec(thePos, theA * aSin, -theB * aCos);
  }
  template <class Ax>
  static auto trigDN(const Standard_Real theU, const Ax& thePos, const Standard_Real theA,
                     const Standard_Real theB, const Standard_Integer theN)
  {
    checkOrder(theN);
    Standard_Real aDC, aDS;
    trigDerivative(std::cos(theU), std::sin(theU), theN, aDC, aDS);
    return vec(thePos, theA * aDC, theB * aDS);
  }

  // Hyperbolas: O + theA cosh u X + theB sinh u Y; the derivatives of odd
  // order are all equal, and so are those of even order.
  template <class Ax, class Pnt, class Vec>
  static void hypD1(const Standard_Real theU, const Ax& thePos, const Standard_Real theA,
                    const Standard_Real theB, Pnt& theP, Vec& theV1) noexcept
  {
    const Standard_Real aCh = std::cosh(theU), aSh = std::sinh(theU);
    theP  = point(thePos, theA * aCh, theB * aSh);
    theV1 = vec(thePos, theA * aSh, theB * aCh);
  }
  template <class Ax, class Pnt, class Vec>
  static void hypD2(const Standard_Real theU, const Ax& thePos, const Standard_Real theA,
                    const Standard_Real theB, Pnt& theP, Vec& theV1, Vec& theV2) noexcept
  {
    const Standard_Real aCh = std::cosh(theU), aSh = std::sinh(theU);
    theP  = point(thePos, theA * aCh, theB * aSh);
    theV1 = vec(thePos, theA * aSh, theB * aCh);
    theV2 = vec(thePos, theA * aCh, theB * aSh);
  }
  template <class Ax>
  static auto hypDN(const Standard_Real theU, const Ax& thePos, const Standard_Real theA,
                    const Standard_Real theB, const Standard_Integer theN)
  {
    checkOrder(theN);
    const Standard_Real aCh = std::cosh(theU), aSh = std::sinh(theU);
    return (theN & 1) ? vec(thePos, theA * aSh, theB * aCh) : vec(thePos, theA * aCh, theB * aSh);
  }

  // Parabolas: O + u^2 / (4 F) X + u Y, or O + u X when F is 0.
  static Standard_Boolean isFlat(const Standard_Real theFocal) noexcept
  {
    return theFocal <= gp::Resolution();
  }
  template <class Ax>
  static auto parabolaValue(const Standard_Real theU, const Ax& thePos, const Standard_Real theFocal) noexcept
  {
    return isFlat(theFocal) ? point(thePos, theU, 0.0) : point(thePos, theU * theU / (4.0 * theFocal), theU);
  }
  template <class Ax, class Pnt, class Vec>
  static void parabolaD2(const Standard_Real theU, const Ax& thePos, const Standard_Real theFocal, Pnt& theP,
                         Vec& theV1, Vec& theV2) noexcept
  {
    if (isFlat(theFocal))
    {
      theP  = point(thePos, theU, 0.0);
      theV1 = vec(thePos, 1.0, 0.0);
      theV2 = Vec();
      return;
    }
    const Standard_Real aK = 0.5 / theFocal;
    theP  = point(thePos, 0.5 * aK * theU * theU, theU);
    theV1 = vec(thePos, aK * theU, 1.0);
    theV2 = vec(thePos, aK, 0.0);
  }
  template <class Ax>
  static auto parabolaDN(const Standard_Real theU, const Ax& thePos, const Standard_Real theFocal,
                         const Standard_Integer theN)
  {
    checkOrder(theN);
    if (isFlat(theFocal))
      return theN == 1 ? vec(thePos, 1.0, 0.0) : vec(thePos, 0.0, 0.0);
    const Standard_Real aK = 0.5 / theFocal;
    if (theN == 1)
      return vec(thePos, aK * theU, 1.0);
    return theN == 2 ? vec(thePos, aK, 0.0) : vec(thePos, 0.0, 0.0);
  }
  template <class Ax, class Pnt>
  static Standard_Real parabolaParam(const Ax& thePos, const Standard_Real theFocal, const Pnt& theP) noexcept
  {
    Standard_Real aX, aY;
    local(thePos, theP, aX, aY);
    return isFlat(theFocal) ? aX : aY;
  }

  // Angles brought into [0, 2 pi); one that rounds to 2 pi gives 0.
  static Standard_Real positiveAngle(const Standard_Real theAngle) noexcept
  {
    if (theAngle >= 0.0)
      return theAngle;
    const Standard_Real aRes = theAngle + 2.0 * M_PI;
    return aRes < 2.0 * M_PI ? aRes : 0.0;
  }
  template <class Ax, class Pnt>
  static Standard_Real circleParam(const Ax& thePos, const Pnt& theP) noexcept
  {
    Standard_Real aX, aY;
    local(thePos, theP, aX, aY);
    return positiveAngle(std::atan2(aY, aX));
  }
  template <class Ax, class Pnt>
  static Standard_Real ellipseParam(const Ax& thePos, const Standard_Real theA, const Standard_Real theB,
                                    const Pnt& theP) noexcept
  {
    Standard_Real aX, aY;
    local(thePos, theP, aX, aY);
    if (theB > gp::Resolution())
      return positiveAngle(std::atan2(aY * theA, aX * theB));
    if (theA <= gp::Resolution())
      return 0.0;
    return std::acos(std::fmax(-1.0, std::fmin(1.0, aX / theA)));
  }
  template <class Ax, class Pnt>
  static Standard_Real hyperbolaParam(const Ax& thePos, const Standard_Real theA, const Standard_Real theB,
                                      const Pnt& theP) noexcept
  {
    Standard_Real aX, aY;
    local(thePos, theP, aX, aY);
    if (theB > gp::Resolution())
      return std::asinh(aY / theB);
    if (theA <= gp::Resolution())
      return 0.0;
    return std::acosh(std::fmax(1.0, aX / theA));
  }

public:
  DEFINE_STANDARD_ALLOC

  // ---- Periodic parameters ------------------------------------------------

  // U shifted by a whole number of periods (ULast - UFirst) into
  // [UFirst, ULast).  A value that lands on ULast by rounding gives UFirst.
  // U is returned as it is when the period is not positive or U is not
  // finite.
  static Standard_Real InPeriod(const Standard_Real U, const Standard_Real UFirst,
                                const Standard_Real ULast) noexcept
  {
    const Standard_Real aPeriod = ULast - UFirst;
    if (!(aPeriod > 0.0) || !std::isfinite(U) || (U >= UFirst && U < ULast))
      return U;
    Standard_Real aU = U - std::floor((U - UFirst) / aPeriod) * aPeriod;
    if (aU >= ULast)
    {
      aU -= aPeriod;
      if (aU < UFirst)
        aU = UFirst;
    }
    else if (aU < UFirst)
    {
      aU += aPeriod;
      if (aU >= ULast)
        aU = UFirst;
    }
    return aU;
  }

  // Brings the range [U1, U2] of a periodic curve of period
  // P = ULast - UFirst into its period: U1 is moved by whole periods into
  // [UFirst - Precision, ULast - Precision), then U2 by whole periods into
  // [U1 + Precision, U1 + P + Precision).  So U2 comes after U1, a U2
  // congruent to U1 becomes U1 + P, and the full range [UFirst, ULast] is
  // kept as it is.  Values already in place are not touched.  Nothing is
  // done when the period is not positive.
  Standard_EXPORT static void AdjustPeriodic(const Standard_Real UFirst, const Standard_Real ULast,
                                             const Standard_Real Precision, Standard_Real& U1,
                                             Standard_Real& U2);

  // ---- Points -------------------------------------------------------------

  static gp_Pnt LineValue(const Standard_Real U, const gp_Ax1& Pos) noexcept { return lineValue(U, Pos); }
  static gp_Pnt2d LineValue(const Standard_Real U, const gp_Ax2d& Pos) noexcept { return lineValue(U, Pos); }

  static gp_Pnt CircleValue(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real Radius) noexcept
  {
    return point(Pos, Radius * std::cos(U), Radius * std::sin(U));
  }
  static gp_Pnt2d CircleValue(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real Radius) noexcept
  {
    return point(Pos, Radius * std::cos(U), Radius * std::sin(U));
  }

  static gp_Pnt EllipseValue(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real MajorRadius,
                             const Standard_Real MinorRadius) noexcept
  {
    return point(Pos, MajorRadius * std::cos(U), MinorRadius * std::sin(U));
  }
  static gp_Pnt2d EllipseValue(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real MajorRadius,
                               const Standard_Real MinorRadius) noexcept
  {
    return point(Pos, MajorRadius * std::cos(U), MinorRadius * std::sin(U));
  }

  static gp_Pnt HyperbolaValue(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real MajorRadius,
                               const Standard_Real MinorRadius) noexcept
  {
    return point(Pos, MajorRadius * std::cosh(U), MinorRadius * std::sinh(U));
  }
  static gp_Pnt2d HyperbolaValue(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real MajorRadius,
                                 const Standard_Real MinorRadius) noexcept
  {
    return point(Pos, MajorRadius * std::cosh(U), MinorRadius * std::sinh(U));
  }

  static gp_Pnt ParabolaValue(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real Focal) noexcept
  {
    return parabolaValue(U, Pos, Focal);
  }
  static gp_Pnt2d ParabolaValue(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real Focal) noexcept
  {
    return parabolaValue(U, Pos, Focal);
  }

  // ---- First, second and third derivatives --------------------------------

  static void LineD1(const Standard_Real U, const gp_Ax1& Pos, gp_Pnt& P, gp_Vec& V1) noexcept
  {
    lineD1(U, Pos, P, V1);
  }
  static void LineD1(const Standard_Real U, const gp_Ax2d& Pos, gp_Pnt2d& P, gp_Vec2d& V1) noexcept
  {
    lineD1(U, Pos, P, V1);
  }

  static void CircleD1(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real Radius, gp_Pnt& P,
                       gp_Vec& V1) noexcept
  {
    trigD1(U, Pos, Radius, Radius, P, V1);
  }
  static void CircleD1(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real Radius, gp_Pnt2d& P,
                       gp_Vec2d& V1) noexcept
  {
    trigD1(U, Pos, Radius, Radius, P, V1);
  }
  static void CircleD2(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real Radius, gp_Pnt& P,
                       gp_Vec& V1, gp_Vec& V2) noexcept
  {
    trigD2(U, Pos, Radius, Radius, P, V1, V2);
  }
  static void CircleD2(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real Radius, gp_Pnt2d& P,
                       gp_Vec2d& V1, gp_Vec2d& V2) noexcept
  {
    trigD2(U, Pos, Radius, Radius, P, V1, V2);
  }
  static void CircleD3(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real Radius, gp_Pnt& P,
                       gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) noexcept
  {
    trigD3(U, Pos, Radius, Radius, P, V1, V2, V3);
  }
  static void CircleD3(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real Radius, gp_Pnt2d& P,
                       gp_Vec2d& V1, gp_Vec2d& V2, gp_Vec2d& V3) noexcept
  {
    trigD3(U, Pos, Radius, Radius, P, V1, V2, V3);
  }

  static void EllipseD1(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real MajorRadius,
                        const Standard_Real MinorRadius, gp_Pnt& P, gp_Vec& V1) noexcept
  {
    trigD1(U, Pos, MajorRadius, MinorRadius, P, V1);
  }
  static void EllipseD1(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real MajorRadius,
                        const Standard_Real MinorRadius, gp_Pnt2d& P, gp_Vec2d& V1) noexcept
  {
    trigD1(U, Pos, MajorRadius, MinorRadius, P, V1);
  }
  static void EllipseD2(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real MajorRadius,
                        const Standard_Real MinorRadius, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) noexcept
  {
    trigD2(U, Pos, MajorRadius, MinorRadius, P, V1, V2);
  }
  static void EllipseD2(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real MajorRadius,
                        const Standard_Real MinorRadius, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2) noexcept
  {
    trigD2(U, Pos, MajorRadius, MinorRadius, P, V1, V2);
  }
  static void EllipseD3(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real MajorRadius,
                        const Standard_Real MinorRadius, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) noexcept
  {
    trigD3(U, Pos, MajorRadius, MinorRadius, P, V1, V2, V3);
  }
  static void EllipseD3(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real MajorRadius,
                        const Standard_Real MinorRadius, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2,
                        gp_Vec2d& V3) noexcept
  {
    trigD3(U, Pos, MajorRadius, MinorRadius, P, V1, V2, V3);
  }

  static void HyperbolaD1(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real MajorRadius,
                          const Standard_Real MinorRadius, gp_Pnt& P, gp_Vec& V1) noexcept
  {
    hypD1(U, Pos, MajorRadius, MinorRadius, P, V1);
  }
  static void HyperbolaD1(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real MajorRadius,
                          const Standard_Real MinorRadius, gp_Pnt2d& P, gp_Vec2d& V1) noexcept
  {
    hypD1(U, Pos, MajorRadius, MinorRadius, P, V1);
  }
  static void HyperbolaD2(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real MajorRadius,
                          const Standard_Real MinorRadius, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) noexcept
  {
    hypD2(U, Pos, MajorRadius, MinorRadius, P, V1, V2);
  }
  static void HyperbolaD2(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real MajorRadius,
                          const Standard_Real MinorRadius, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2) noexcept
  {
    hypD2(U, Pos, MajorRadius, MinorRadius, P, V1, V2);
  }
  static void HyperbolaD3(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real MajorRadius,
                          const Standard_Real MinorRadius, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) noexcept
  {
    hypD2(U, Pos, MajorRadius, MinorRadius, P, V1, V2);
    V3 = V1;
  }
  static void HyperbolaD3(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real MajorRadius,
                          const Standard_Real MinorRadius, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2,
                          gp_Vec2d& V3) noexcept
  {
    hypD2(U, Pos, MajorRadius, MinorRadius, P, V1, V2);
    V3 = V1;
  }

  static void ParabolaD1(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real Focal, gp_Pnt& P,
                         gp_Vec& V1) noexcept
  {
    gp_Vec aV2;
    parabolaD2(U, Pos, Focal, P, V1, aV2);
  }
  static void ParabolaD1(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real Focal, gp_Pnt2d& P,
                         gp_Vec2d& V1) noexcept
  {
    gp_Vec2d aV2;
    parabolaD2(U, Pos, Focal, P, V1, aV2);
  }
  static void ParabolaD2(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real Focal, gp_Pnt& P,
                         gp_Vec& V1, gp_Vec& V2) noexcept
  {
    parabolaD2(U, Pos, Focal, P, V1, V2);
  }
  static void ParabolaD2(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real Focal, gp_Pnt2d& P,
                         gp_Vec2d& V1, gp_Vec2d& V2) noexcept
  {
    parabolaD2(U, Pos, Focal, P, V1, V2);
  }

  // ---- Derivatives of order N ---------------------------------------------

  static gp_Vec LineDN(const Standard_Real /*U*/, const gp_Ax1& Pos, const Standard_Integer N)
  {
    checkOrder(N);
    return N == 1 ? gp_Vec(Pos.Direction()) : gp_Vec();
  }
  static gp_Vec2d LineDN(const Standard_Real /*U*/, const gp_Ax2d& Pos, const Standard_Integer N)
  {
    checkOrder(N);
    return N == 1 ? gp_Vec2d(Pos.Direction()) : gp_Vec2d();
  }
  static gp_Vec CircleDN(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real Radius,
                         const Standard_Integer N)
  {
    return trigDN(U, Pos, Radius, Radius, N);
  }
  static gp_Vec2d CircleDN(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real Radius,
                           const Standard_Integer N)
  {
    return trigDN(U, Pos, Radius, Radius, N);
  }
  static gp_Vec EllipseDN(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real MajorRadius,
                          const Standard_Real MinorRadius, const Standard_Integer N)
  {
    return trigDN(U, Pos, MajorRadius, MinorRadius, N);
  }
  static gp_Vec2d EllipseDN(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real MajorRadius,
                            const Standard_Real MinorRadius, const Standard_Integer N)
  {
    return trigDN(U, Pos, MajorRadius, MinorRadius, N);
  }
  static gp_Vec HyperbolaDN(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real MajorRadius,
                            const Standard_Real MinorRadius, const Standard_Integer N)
  {
    return hypDN(U, Pos, MajorRadius, MinorRadius, N);
  }
  static gp_Vec2d HyperbolaDN(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real MajorRadius,
                              const Standard_Real MinorRadius, const Standard_Integer N)
  {
    return hypDN(U, Pos, MajorRadius, MinorRadius, N);
  }
  static gp_Vec ParabolaDN(const Standard_Real U, const gp_Ax2& Pos, const Standard_Real Focal,
                           const Standard_Integer N)
  {
    return parabolaDN(U, Pos, Focal, N);
  }
  static gp_Vec2d ParabolaDN(const Standard_Real U, const gp_Ax22d& Pos, const Standard_Real Focal,
                             const Standard_Integer N)
  {
    return parabolaDN(U, Pos, Focal, N);
  }

  // ---- Parameters of a point ----------------------------------------------

  static Standard_Real LineParameter(const gp_Ax1& Pos, const gp_Pnt& P) noexcept { return lineParam(Pos, P); }
  static Standard_Real LineParameter(const gp_Ax2d& Pos, const gp_Pnt2d& P) noexcept { return lineParam(Pos, P); }

  static Standard_Real CircleParameter(const gp_Ax2& Pos, const gp_Pnt& P) noexcept { return circleParam(Pos, P); }
  static Standard_Real CircleParameter(const gp_Ax22d& Pos, const gp_Pnt2d& P) noexcept
  {
    return circleParam(Pos, P);
  }

  static Standard_Real EllipseParameter(const gp_Ax2& Pos, const Standard_Real MajorRadius,
                                        const Standard_Real MinorRadius, const gp_Pnt& P) noexcept
  {
    return ellipseParam(Pos, MajorRadius, MinorRadius, P);
  }
  static Standard_Real EllipseParameter(const gp_Ax22d& Pos, const Standard_Real MajorRadius,
                                        const Standard_Real MinorRadius, const gp_Pnt2d& P) noexcept
  {
    return ellipseParam(Pos, MajorRadius, MinorRadius, P);
  }

  static Standard_Real HyperbolaParameter(const gp_Ax2& Pos, const Standard_Real MajorRadius,
                                          const Standard_Real MinorRadius, const gp_Pnt& P) noexcept
  {
    return hyperbolaParam(Pos, MajorRadius, MinorRadius, P);
  }
  static Standard_Real HyperbolaParameter(const gp_Ax22d& Pos, const Standard_Real MajorRadius,
                                          const Standard_Real MinorRadius, const gp_Pnt2d& P) noexcept
  {
    return hyperbolaParam(Pos, MajorRadius, MinorRadius, P);
  }

  // The local y of P: the parabola's parameter whatever its focal length
  // (the degenerate parabola of focal length 0 is inverted by Parameter).
  static Standard_Real ParabolaParameter(const gp_Ax2& Pos, const gp_Pnt& P) noexcept
  {
    return (P.XYZ() - Pos.Location().XYZ()).Dot(Pos.YDirection().XYZ());
  }
  static Standard_Real ParabolaParameter(const gp_Ax22d& Pos, const gp_Pnt2d& P) noexcept
  {
    return (P.XY() - Pos.Location().XY()).Dot(Pos.YDirection().XY());
  }

  // ---- The same on the gp curves ------------------------------------------

  static gp_Pnt Value(const Standard_Real U, const gp_Lin& L) noexcept { return lineValue(U, L.Position()); }
  static gp_Pnt Value(const Standard_Real U, const gp_Circ& C) noexcept
  {
    return CircleValue(U, C.Position(), C.Radius());
  }
  static gp_Pnt Value(const Standard_Real U, const gp_Elips& E) noexcept
  {
    return EllipseValue(U, E.Position(), E.MajorRadius(), E.MinorRadius());
  }
  static gp_Pnt Value(const Standard_Real U, const gp_Hypr& H) noexcept
  {
    return HyperbolaValue(U, H.Position(), H.MajorRadius(), H.MinorRadius());
  }
  static gp_Pnt Value(const Standard_Real U, const gp_Parab& Prb) noexcept
  {
    return parabolaValue(U, Prb.Position(), Prb.Focal());
  }
  static gp_Pnt2d Value(const Standard_Real U, const gp_Lin2d& L) noexcept { return lineValue(U, L.Position()); }
  static gp_Pnt2d Value(const Standard_Real U, const gp_Circ2d& C) noexcept
  {
    return CircleValue(U, C.Position(), C.Radius());
  }
  static gp_Pnt2d Value(const Standard_Real U, const gp_Elips2d& E) noexcept
  {
    return EllipseValue(U, E.Position(), E.MajorRadius(), E.MinorRadius());
  }
  static gp_Pnt2d Value(const Standard_Real U, const gp_Hypr2d& H) noexcept
  {
    return HyperbolaValue(U, H.Position(), H.MajorRadius(), H.MinorRadius());
  }
  static gp_Pnt2d Value(const Standard_Real U, const gp_Parab2d& Prb) noexcept
  {
    return parabolaValue(U, Prb.Position(), Prb.Focal());
  }

  static void D1(const Standard_Real U, const gp_Lin& L, gp_Pnt& P, gp_Vec& V1) noexcept
  {
    lineD1(U, L.Position(), P, V1);
  }
  static void D1(const Standard_Real U, const gp_Circ& C, gp_Pnt& P, gp_Vec& V1) noexcept
  {
    trigD1(U, C.Position(), C.Radius(), C.Radius(), P, V1);
  }
  static void D1(const Standard_Real U, const gp_Elips& E, gp_Pnt& P, gp_Vec& V1) noexcept
  {
    trigD1(U, E.Position(), E.MajorRadius(), E.MinorRadius(), P, V1);
  }
  static void D1(const Standard_Real U, const gp_Hypr& H, gp_Pnt& P, gp_Vec& V1) noexcept
  {
    hypD1(U, H.Position(), H.MajorRadius(), H.MinorRadius(), P, V1);
  }
  static void D1(const Standard_Real U, const gp_Parab& Prb, gp_Pnt& P, gp_Vec& V1) noexcept
  {
    ParabolaD1(U, Prb.Position(), Prb.Focal(), P, V1);
  }
  static void D1(const Standard_Real U, const gp_Lin2d& L, gp_Pnt2d& P, gp_Vec2d& V1) noexcept
  {
    lineD1(U, L.Position(), P, V1);
  }
  static void D1(const Standard_Real U, const gp_Circ2d& C, gp_Pnt2d& P, gp_Vec2d& V1) noexcept
  {
    trigD1(U, C.Position(), C.Radius(), C.Radius(), P, V1);
  }
  static void D1(const Standard_Real U, const gp_Elips2d& E, gp_Pnt2d& P, gp_Vec2d& V1) noexcept
  {
    trigD1(U, E.Position(), E.MajorRadius(), E.MinorRadius(), P, V1);
  }
  static void D1(const Standard_Real U, const gp_Hypr2d& H, gp_Pnt2d& P, gp_Vec2d& V1) noexcept
  {
    hypD1(U, H.Position(), H.MajorRadius(), H.MinorRadius(), P, V1);
  }
  static void D1(const Standard_Real U, const gp_Parab2d& Prb, gp_Pnt2d& P, gp_Vec2d& V1) noexcept
  {
    ParabolaD1(U, Prb.Position(), Prb.Focal(), P, V1);
  }

  static void D2(const Standard_Real U, const gp_Circ& C, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) noexcept
  {
    trigD2(U, C.Position(), C.Radius(), C.Radius(), P, V1, V2);
  }
  static void D2(const Standard_Real U, const gp_Elips& E, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) noexcept
  {
    trigD2(U, E.Position(), E.MajorRadius(), E.MinorRadius(), P, V1, V2);
  }
  static void D2(const Standard_Real U, const gp_Hypr& H, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) noexcept
  {
    hypD2(U, H.Position(), H.MajorRadius(), H.MinorRadius(), P, V1, V2);
  }
  static void D2(const Standard_Real U, const gp_Parab& Prb, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) noexcept
  {
    parabolaD2(U, Prb.Position(), Prb.Focal(), P, V1, V2);
  }
  static void D2(const Standard_Real U, const gp_Circ2d& C, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2) noexcept
  {
    trigD2(U, C.Position(), C.Radius(), C.Radius(), P, V1, V2);
  }
  static void D2(const Standard_Real U, const gp_Elips2d& E, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2) noexcept
  {
    trigD2(U, E.Position(), E.MajorRadius(), E.MinorRadius(), P, V1, V2);
  }
  static void D2(const Standard_Real U, const gp_Hypr2d& H, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2) noexcept
  {
    hypD2(U, H.Position(), H.MajorRadius(), H.MinorRadius(), P, V1, V2);
  }
  static void D2(const Standard_Real U, const gp_Parab2d& Prb, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2) noexcept
  {
    parabolaD2(U, Prb.Position(), Prb.Focal(), P, V1, V2);
  }

  static void D3(const Standard_Real U, const gp_Circ& C, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) noexcept
  {
    trigD3(U, C.Position(), C.Radius(), C.Radius(), P, V1, V2, V3);
  }
  static void D3(const Standard_Real U, const gp_Elips& E, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) noexcept
  {
    trigD3(U, E.Position(), E.MajorRadius(), E.MinorRadius(), P, V1, V2, V3);
  }
  static void D3(const Standard_Real U, const gp_Hypr& H, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) noexcept
  {
    HyperbolaD3(U, H.Position(), H.MajorRadius(), H.MinorRadius(), P, V1, V2, V3);
  }
  static void D3(const Standard_Real U, const gp_Circ2d& C, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2,
                 gp_Vec2d& V3) noexcept
  {
    trigD3(U, C.Position(), C.Radius(), C.Radius(), P, V1, V2, V3);
  }
  static void D3(const Standard_Real U, const gp_Elips2d& E, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2,
                 gp_Vec2d& V3) noexcept
  {
    trigD3(U, E.Position(), E.MajorRadius(), E.MinorRadius(), P, V1, V2, V3);
  }
  static void D3(const Standard_Real U, const gp_Hypr2d& H, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2,
                 gp_Vec2d& V3) noexcept
  {
    HyperbolaD3(U, H.Position(), H.MajorRadius(), H.MinorRadius(), P, V1, V2, V3);
  }

  static gp_Vec DN(const Standard_Real U, const gp_Lin& L, const Standard_Integer N)
  {
    return LineDN(U, L.Position(), N);
  }
  static gp_Vec DN(const Standard_Real U, const gp_Circ& C, const Standard_Integer N)
  {
    return trigDN(U, C.Position(), C.Radius(), C.Radius(), N);
  }
  static gp_Vec DN(const Standard_Real U, const gp_Elips& E, const Standard_Integer N)
  {
    return trigDN(U, E.Position(), E.MajorRadius(), E.MinorRadius(), N);
  }
  static gp_Vec DN(const Standard_Real U, const gp_Hypr& H, const Standard_Integer N)
  {
    return hypDN(U, H.Position(), H.MajorRadius(), H.MinorRadius(), N);
  }
  static gp_Vec DN(const Standard_Real U, const gp_Parab& Prb, const Standard_Integer N)
  {
    return parabolaDN(U, Prb.Position(), Prb.Focal(), N);
  }
  static gp_Vec2d DN(const Standard_Real U, const gp_Lin2d& L, const Standard_Integer N)
  {
    return LineDN(U, L.Position(), N);
  }
  static gp_Vec2d DN(const Standard_Real U, const gp_Circ2d& C, const Standard_Integer N)
  {
    return trigDN(U, C.Position(), C.Radius(), C.Radius(), N);
  }
  static gp_Vec2d DN(const Standard_Real U, const gp_Elips2d& E, const Standard_Integer N)
  {
    return trigDN(U, E.Position(), E.MajorRadius(), E.MinorRadius(), N);
  }
  static gp_Vec2d DN(const Standard_Real U, const gp_Hypr2d& H, const Standard_Integer N)
  {
    return hypDN(U, H.Position(), H.MajorRadius(), H.MinorRadius(), N);
  }
  static gp_Vec2d DN(const Standard_Real U, const gp_Parab2d& Prb, const Standard_Integer N)
  {
    return parabolaDN(U, Prb.Position(), Prb.Focal(), N);
  }

  static Standard_Real Parameter(const gp_Lin& L, const gp_Pnt& P) noexcept { return lineParam(L.Position(), P); }
  static Standard_Real Parameter(const gp_Circ& C, const gp_Pnt& P) noexcept { return circleParam(C.Position(), P); }
  static Standard_Real Parameter(const gp_Elips& E, const gp_Pnt& P) noexcept
  {
    return ellipseParam(E.Position(), E.MajorRadius(), E.MinorRadius(), P);
  }
  static Standard_Real Parameter(const gp_Hypr& H, const gp_Pnt& P) noexcept
  {
    return hyperbolaParam(H.Position(), H.MajorRadius(), H.MinorRadius(), P);
  }
  static Standard_Real Parameter(const gp_Parab& Prb, const gp_Pnt& P) noexcept
  {
    return parabolaParam(Prb.Position(), Prb.Focal(), P);
  }
  static Standard_Real Parameter(const gp_Lin2d& L, const gp_Pnt2d& P) noexcept
  {
    return lineParam(L.Position(), P);
  }
  static Standard_Real Parameter(const gp_Circ2d& C, const gp_Pnt2d& P) noexcept
  {
    return circleParam(C.Position(), P);
  }
  static Standard_Real Parameter(const gp_Elips2d& E, const gp_Pnt2d& P) noexcept
  {
    return ellipseParam(E.Position(), E.MajorRadius(), E.MinorRadius(), P);
  }
  static Standard_Real Parameter(const gp_Hypr2d& H, const gp_Pnt2d& P) noexcept
  {
    return hyperbolaParam(H.Position(), H.MajorRadius(), H.MinorRadius(), P);
  }
  static Standard_Real Parameter(const gp_Parab2d& Prb, const gp_Pnt2d& P) noexcept
  {
    return parabolaParam(Prb.Position(), Prb.Focal(), P);
  }

  // ---- Lifting plane elements into the plane of a frame of space ----------
  // The plane's origin goes to the location of Pos, its x axis to X and its
  // y axis to Y.  A lifted conic lies on the gp_Ax2 whose X and Y are the
  // images of its own, with the main direction X ^ Y: the points keep their
  // parameters, and an indirect plane conic lifts with its normal opposite
  // to that of Pos.

  Standard_EXPORT static gp_Pnt To3d(const gp_Ax2& Pos, const gp_Pnt2d& P);
  Standard_EXPORT static gp_Vec To3d(const gp_Ax2& Pos, const gp_Vec2d& V);
  Standard_EXPORT static gp_Dir To3d(const gp_Ax2& Pos, const gp_Dir2d& V);
  Standard_EXPORT static gp_Ax1 To3d(const gp_Ax2& Pos, const gp_Ax2d& A);
  Standard_EXPORT static gp_Ax2 To3d(const gp_Ax2& Pos, const gp_Ax22d& A);
  Standard_EXPORT static gp_Lin To3d(const gp_Ax2& Pos, const gp_Lin2d& L);
  Standard_EXPORT static gp_Circ To3d(const gp_Ax2& Pos, const gp_Circ2d& C);
  Standard_EXPORT static gp_Elips To3d(const gp_Ax2& Pos, const gp_Elips2d& E);
  Standard_EXPORT static gp_Hypr To3d(const gp_Ax2& Pos, const gp_Hypr2d& H);
  Standard_EXPORT static gp_Parab To3d(const gp_Ax2& Pos, const gp_Parab2d& Prb);

};

#endif
