#include <ShapeConstruct_ProjectCurveOnSurface.hxx>

#include <AdvApprox_ApproxAFunction.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <ElSLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeConstruct_Curve.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr Standard_Integer THE_NB_SAMPLES = 64;

// Surface evaluations one projection may spend.  A curve that lies on its
// surface needs a few thousand; a curve far from it, or a surface on which
// the inversion keeps failing, would otherwise make the approximation search
// every segment it may cut with a grid search per point.
constexpr Standard_Integer THE_MAX_EVALUATIONS = 100000;

// How much the deviation of the parameter curve of a curve off its surface
// may exceed the curve's distance to the surface.
constexpr Standard_Real THE_OFF_GROWTH = 1.005;

// A parameter whose iso lies within the curve's aim is free where its
// speed is below this part of the fastest of the curve's feet.
constexpr Standard_Real THE_SLOW_ISO = 1.0e-3;

// A sample's foot further from its point than this many times the
// previous one's distance (and than the tolerance) is searched for again.
constexpr Standard_Real THE_JUMP_GROWTH = 2.0;

// A point of a surface and its first derivatives there.
struct Foot
{
  gp_Pnt S;
  gp_Vec Su, Sv;
};

// Point inversion on one surface.
//
// Where the surface degenerates (a pole of a surface of revolution or a
// sphere, the apex of a cone, a collapsed row of poles), one parameter
// leaves the point unchanged: that parameter is free there.  It is free too
// where its iso is short: the whole iso, its speed times the parameter's
// range, within theShort (the tolerance: the point is on the singularity
// as far as the curve can tell), or, once SetShortIso has widened it for a
// curve off its surface, within that curve's aim while its speed is a
// small part of the fastest the curve meets (a point within the curve's
// distance to the surface of an axis, whose foot's angle is only that of
// its offset).  The inversion takes a free parameter from the neighbouring
// point, the other one then the best along that iso, so that the parameter
// curve runs on without a jump.
//
// A side of the surface collapsed to a point within the tolerance only (a
// tiny ring round a pole, a row of poles spread by less than the
// tolerance: ShapeAnalysis::NearlyClosedSpans) is a pole to a point
// further from an iso beside it than that iso is long: Newton's method
// steps there across the side only, and a start on the side is taken
// where the surface runs from it towards the point (on a ring past its
// pole, the node nearest the point lies across the axis from the way to
// it).  A point nearer (along the side itself) is inverted as anywhere.
class Inverter
{
public:
  Inverter(const Handle(Geom_Surface)& theS, const Standard_Real theShort)
      : myS(theS),
        myShort(theShort)
  {
    theS->Bounds(myU1, myU2, myV1, myV2);
    myIsUPeriodic = theS->IsUPeriodic();
    myIsVPeriodic = theS->IsVPeriodic();
    myIsUSeamOnly = !myIsUPeriodic && theS->IsUClosed() && !Precision::IsInfinite(myU1) && !Precision::IsInfinite(myU2);
    myIsVSeamOnly = !myIsVPeriodic && theS->IsVClosed() && !Precision::IsInfinite(myV1) && !Precision::IsInfinite(myV2);
    // Closed only within the tolerance: a foot on either side is as good,
    // and a seam as well.  Collapsed within the tolerance only: a pole to
    // the points far from it (see the class).
    Standard_Real    aUSpan = 0.0, aVSpan = 0.0, aWithin = 0.0;
    Standard_Integer aCollapsed = 0;
    ShapeAnalysis::NearlyClosedSpans(*theS, theShort, aUSpan, aVSpan, &aCollapsed, &aWithin);
    myUCollapse = (aCollapsed & 12) != 0 ? aWithin : 0.0;
    myVCollapse = (aCollapsed & 3) != 0 ? aWithin : 0.0;
    myIsUSeamOnly = myIsUSeamOnly || aUSpan > 0.0;
    myIsVSeamOnly = myIsVSeamOnly || aVSpan > 0.0;
    myUPeriod     = myIsUPeriodic ? theS->UPeriod() : 0.0;
    myVPeriod     = myIsVPeriodic ? theS->VPeriod() : 0.0;
    // The range of each parameter, infinite where the surface has none:
    // an iso's length is about its speed times that.
    myURange = myIsUPeriodic ? myUPeriod : myU2 - myU1;
    myVRange = myIsVPeriodic ? myVPeriod : myV2 - myV1;
    if (Precision::IsInfinite(myU1) || Precision::IsInfinite(myU2))
      myURange = Precision::Infinite();
    if (Precision::IsInfinite(myV1) || Precision::IsInfinite(myV2))
      myVRange = Precision::Infinite();
    // A trimmed surface: the closed forms of its basis, and the basis's
    // periods to bring a parameter into the trimmed range.
    Handle(Geom_Surface) aBasis = theS;
    if (const Handle(Geom_RectangularTrimmedSurface) aTrimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(theS))
    {
      aBasis = aTrimmed->BasisSurface();
      if (!myIsUPeriodic && aBasis->IsUPeriodic())
        myUPeriod = aBasis->UPeriod();
      if (!myIsVPeriodic && aBasis->IsVPeriodic())
        myVPeriod = aBasis->VPeriod();
    }
    myRevolution = Handle(Geom_SurfaceOfRevolution)::DownCast(aBasis);
    // The kind is found once: the inversion of every point asks for it.
    if (const Handle(Geom_Plane) aS = Handle(Geom_Plane)::DownCast(aBasis))
      myKind = Kind::Plane, myFrame = aS;
    else if (const Handle(Geom_CylindricalSurface) aS = Handle(Geom_CylindricalSurface)::DownCast(aBasis))
      myKind = Kind::Cylinder, myFrame = aS;
    else if (const Handle(Geom_ConicalSurface) aS = Handle(Geom_ConicalSurface)::DownCast(aBasis))
      myKind = Kind::Cone, myFrame = aS;
    else if (const Handle(Geom_SphericalSurface) aS = Handle(Geom_SphericalSurface)::DownCast(aBasis))
      myKind = Kind::Sphere, myFrame = aS;
    else if (const Handle(Geom_ToroidalSurface) aS = Handle(Geom_ToroidalSurface)::DownCast(aBasis))
      myKind = Kind::Torus, myFrame = aS;
    // A polynomial surface has no more turns in a direction than its
    // spans times its degree there: the start grid needs no more cells
    // (THE_GRID at most).  The fine grid, searched only where the start
    // grid's foot fails or lies off the surface, has THE_GRID squared nodes
    // at most where the turns are: a direction that needs few cells leaves
    // the other more (the long way of a thread, a helix of many turns,
    // beside its few across).
    const auto fineCells = [](const Standard_Integer theNeed, const Standard_Integer theOtherNeed) {
      const Standard_Integer anOther = std::clamp(theOtherNeed, THE_MIN_GRID, THE_GRID);
      return std::clamp(theNeed, THE_MIN_GRID, THE_GRID * THE_GRID / anOther);
    };
    Standard_Integer aNeedU = THE_GRID, aNeedV = THE_GRID;
    if (const Handle(Geom_BSplineSurface) aS = Handle(Geom_BSplineSurface)::DownCast(aBasis))
    {
      aNeedU = (aS->NbUKnots() - 1) * aS->UDegree();
      aNeedV = (aS->NbVKnots() - 1) * aS->VDegree();
    }
    else if (const Handle(Geom_BezierSurface) aS = Handle(Geom_BezierSurface)::DownCast(aBasis))
    {
      aNeedU = aS->UDegree();
      aNeedV = aS->VDegree();
    }
    myNbU     = std::clamp(aNeedU, THE_MIN_GRID, THE_GRID);
    myNbV     = std::clamp(aNeedV, THE_MIN_GRID, THE_GRID);
    myFineNbU = fineCells(aNeedU, aNeedV);
    myFineNbV = fineCells(aNeedV, aNeedU);
  }

  // (u, v) of theP, near theNear (periodic parameters shifted there, a
  // free parameter taken from it, the other one then the best along its
  // iso); false when it does not converge.  theDegenerate, when given,
  // tells whether u (1), v (2) or neither (0) is free at the result.
  //
  // theStart, when given, is where Newton's method starts (a prediction
  // better than theNear), its result kept when it lies within
  // sqrt(theJump2) of theStart (a foot further away is another one: a
  // jump); from theNear next, and from a grid search last.  theFoot, when
  // given, receives the point of the surface there and its derivatives,
  // from the inversion's last evaluation (moved by its last step).
  // theIsNearFree tells that a parameter is free at theNear: it then
  // says nothing of where theP's foot is, and the search starts from the
  // grid.
  //
  // Newton's method ending where a parameter is free, away from theP,
  // may have stopped at the singularity from a start on the wrong side of
  // it (a meridian's next point, the other side of the axis from the
  // foot it starts at): a grid search then starts it again, the nearer
  // foot kept.  Only points near a singularity pay for it.
  Standard_Boolean Invert(const gp_Pnt& theP, const gp_Pnt2d* theNear, gp_Pnt2d& theUV,
                          Standard_Integer* theDegenerate = nullptr, const gp_Pnt2d* theStart = nullptr,
                          const Standard_Real theJump2 = 0.0, Foot* theFoot = nullptr,
                          const Standard_Boolean theIsNearFree = Standard_False) const
  {
    Foot aFoot;
    if (myNbEvaluations > THE_MAX_EVALUATIONS)
      return Standard_False;
    Standard_Boolean isFromGrid = Standard_False; // the foot found from a grid search
    Standard_Real    u = 0.0, v = 0.0;
    Standard_Integer aDegenerate = 0;
    if (closedForm(theP, u, v))
    {
      theUV = gp_Pnt2d(u, v);
      myS->D1(u, v, aFoot.S, aFoot.Su, aFoot.Sv);
      ++myNbEvaluations;
      aDegenerate = degeneracy(aFoot.Su, aFoot.Sv);
    }
    else
    {
      if (theStart == nullptr || theIsNearFree || !newton(theP, *theStart, theUV, aDegenerate, aFoot)
          || theUV.SquareDistance(*theStart) > theJump2)
      {
        const gp_Pnt2d aStart = theNear != nullptr && !theIsNearFree ? *theNear : gridStart(theP);
        isFromGrid            = theNear == nullptr || theIsNearFree;
        Standard_Boolean isFound = newton(theP, aStart, theUV, aDegenerate, aFoot);
        if (!isFound && theNear != nullptr && !theIsNearFree)
        {
          isFound    = newton(theP, gridStart(theP), theUV, aDegenerate, aFoot);
          isFromGrid = Standard_True;
        }
        // From the fine grid where the start grid's foot fails or lies off
        // the surface (another turn of a surface wound tighter than its
        // cells), the nearer foot kept.
        if (isFromGrid && (myFineNbU > myNbU || myFineNbV > myNbV)
            && (!isFound || aFoot.S.SquareDistance(theP) > myShort * myShort))
        {
          gp_Pnt2d         aUV;
          Standard_Integer anOther = 0;
          Foot             aFineFoot;
          if (newton(theP, gridStart(theP, Standard_True), aUV, anOther, aFineFoot)
              && (!isFound || aFineFoot.S.SquareDistance(theP) < aFoot.S.SquareDistance(theP)))
          {
            theUV       = aUV;
            aFoot       = aFineFoot;
            aDegenerate = anOther;
            isFound     = Standard_True;
          }
        }
        if (!isFound)
          return Standard_False;
      }
      if (!isFromGrid && Free(aFoot.Su, aFoot.Sv) != 0 && aFoot.S.SquareDistance(theP) > myShort * myShort)
      {
        gp_Pnt2d         aUV;
        Standard_Integer anOther = 0;
        Foot             anOtherFoot;
        if (newton(theP, gridStart(theP), aUV, anOther, anOtherFoot)
            && anOtherFoot.S.SquareDistance(theP) < aFoot.S.SquareDistance(theP))
        {
          theUV = aUV;
          aFoot = anOtherFoot;
        }
      }
    }
    aDegenerate = Free(aFoot.Su, aFoot.Sv);
    if (aDegenerate == 0 && (theStart != nullptr || theNear != nullptr) && !theIsNearFree
        && isParallel(aFoot.Su, aFoot.Sv))
      AlongStrongDirection(theP, theStart != nullptr ? *theStart : *theNear, theUV, aFoot);
    if (theNear != nullptr)
    {
      theUV = unwrapped(theUV, *theNear);
      if (aDegenerate != 0 && !theIsNearFree)
        OnIso(theP, aDegenerate, aDegenerate == 1 ? theNear->X() : theNear->Y(), theUV, aFoot);
    }
    else
      theUV = intoRange(theUV);
    if (theDegenerate != nullptr)
      *theDegenerate = aDegenerate;
    if (theFoot != nullptr)
      *theFoot = aFoot;
    return Standard_True;
  }

  // d(u, v)/dt of the foot of the curve's point theP, found at theUV, where
  // the curve has the tangent theD: the derivative of (S - P).Su = 0 and
  // (S - P).Sv = 0 along the curve.  The terms of the second derivatives
  // weighted by the distance keep it the derivative of the inversion when
  // the curve is off the surface.  Where a parameter is free, it moves as
  // theFreeSlope (the neighbouring points' slope), the other along its iso.
  gp_Vec2d Derivative(const gp_Pnt& theP, const gp_Pnt2d& theUV, const gp_Vec& theD,
                      const gp_Vec2d& theFreeSlope) const
  {
    gp_Pnt aS;
    gp_Vec aSu, aSv, aSuu, aSvv, aSuv;
    myS->D2(theUV.X(), theUV.Y(), aS, aSu, aSv, aSuu, aSvv, aSuv);
    ++myNbEvaluations;
    const gp_Vec        aDist(theP, aS);
    const Standard_Real a = aSu.Dot(aSu) + aDist.Dot(aSuu), b = aSu.Dot(aSv) + aDist.Dot(aSuv),
                        c = aSv.Dot(aSv) + aDist.Dot(aSvv);
    const Standard_Real r1 = aSu.Dot(theD), r2 = aSv.Dot(theD);
    switch (Free(aSu, aSv))
    {
      case 1: return gp_Vec2d(theFreeSlope.X(), c > 0.0 ? r2 / c : 0.0);
      case 2: return gp_Vec2d(a > 0.0 ? r1 / a : 0.0, theFreeSlope.Y());
      default: break;
    }
    if (isParallel(aSu, aSv))
    {
      // Across the strong direction as theFreeSlope, along it what the
      // tangent asks.
      const gp_XY         aStrong = strongDirection(aSu, aSv);
      const gp_XY         aSlope  = theFreeSlope.XY();
      const gp_XY         aRest(r1 - (a * aSlope.X() + b * aSlope.Y()), r2 - (b * aSlope.X() + c * aSlope.Y()));
      const Standard_Real aH = a * aStrong.X() * aStrong.X() + 2.0 * b * aStrong.X() * aStrong.Y()
                               + c * aStrong.Y() * aStrong.Y();
      if (!(aH > 0.0))
        return theFreeSlope;
      return gp_Vec2d(aSlope + aStrong * (aRest.Dot(aStrong) / aH));
    }
    const Standard_Real aDet = a * c - b * b;
    if (Abs(aDet) <= gp::Resolution())
      return gp_Vec2d(0.0, 0.0);
    return gp_Vec2d((c * r1 - b * r2) / aDet, (a * r2 - b * r1) / aDet);
  }

  // Whether u (1), v (2) or neither (0) is free at a point of derivatives
  // theSu and theSv: the surface degenerates in it, or its iso is short
  // (see the class).
  Standard_Integer Free(const gp_Vec& theSu, const gp_Vec& theSv) const
  {
    if (const Standard_Integer aDegenerate = degeneracy(theSu, theSv))
      return aDegenerate;
    const Standard_Real aU = theSu.Magnitude(), aV = theSv.Magnitude();
    const Standard_Real aULength = aU * myURange, aVLength = aV * myVRange;
    const Standard_Boolean isUShort = aULength <= myShort || (aULength <= myWideShort && aU <= myUSlow);
    const Standard_Boolean isVShort = aVLength <= myShort || (aVLength <= myWideShort && aV <= myVSlow);
    if (isUShort && !isVShort)
      return 1;
    if (isVShort && !isUShort)
      return 2;
    return 0;
  }

  // Free parameters for a curve whose aim is theAim: an iso within 2 pi
  // theAim (a circle within theAim of its axis) is short where its speed
  // is below theUSlow (in u) or theVSlow (in v).
  void SetShortIso(const Standard_Real theAim, const Standard_Real theUSlow, const Standard_Real theVSlow)
  {
    myWideShort = 2.0 * M_PI * theAim;
    myUSlow     = theUSlow;
    myVSlow     = theVSlow;
  }

  // theUV with its parameter theFree (1: u, 2: v) set to theValue and the
  // other one the foot of theP on that iso, by Newton's method from where
  // it is (kept when it does not converge); theFoot receives the point and
  // its derivatives there.
  void OnIso(const gp_Pnt& theP, const Standard_Integer theFree, const Standard_Real theValue, gp_Pnt2d& theUV,
             Foot& theFoot) const
  {
    const Standard_Boolean isU     = theFree == 1;
    const Standard_Boolean isBound = isU ? !myIsVPeriodic : !myIsUPeriodic;
    const Standard_Real    aLow = isU ? myV1 : myU1, aHigh = isU ? myV2 : myU2;
    Standard_Real          w    = isU ? theUV.Y() : theUV.X();
    const auto             at   = [&](const Standard_Real theW) {
      return isU ? gp_Pnt2d(theValue, theW) : gp_Pnt2d(theW, theValue);
    };
    const Standard_Real aStop = 1.0e-13 * (1.0 + theP.XYZ().Modulus());
    for (Standard_Integer k = 0; k < 30; ++k)
    {
      gp_Pnt aS;
      gp_Vec aSu, aSv, aSuu, aSvv, aSuv;
      myS->D2(at(w).X(), at(w).Y(), aS, aSu, aSv, aSuu, aSvv, aSuv);
      ++myNbEvaluations;
      theFoot                 = Foot{aS, aSu, aSv};
      const gp_Vec&       aSw  = isU ? aSv : aSu;
      const gp_Vec        aD(theP, aS);
      const Standard_Real f    = aD.Dot(aSw);
      const Standard_Real aSw2 = aSw.SquareMagnitude();
      const Standard_Real c    = aSw2 + aD.Dot(isU ? aSvv : aSuu);
      const Standard_Real aDiv = c > 0.0 ? c : aSw2;
      if (!(aDiv > 0.0))
        break;
      Standard_Real aNext = w - f / aDiv;
      if (isBound)
        aNext = std::clamp(aNext, aLow, aHigh);
      if (!std::isfinite(aNext))
        break;
      const Standard_Real aMove = std::fabs(aNext - w) * std::sqrt(aSw2);
      w                         = aNext;
      if (aMove <= aStop)
        break;
    }
    theUV = at(w);
    myS->D1(theUV.X(), theUV.Y(), theFoot.S, theFoot.Su, theFoot.Sv);
    ++myNbEvaluations;
  }

  // Whether theUV lies on the seam of a parameter the surface is closed in
  // without being periodic (either end of its range gives the point);
  // theOther is then the same point at the other end.
  Standard_Boolean OtherSeamSide(const gp_Pnt2d& theUV, gp_Pnt2d& theOther) const
  {
    const auto other = [](Standard_Real& theW, const Standard_Real theLow, const Standard_Real theHigh) {
      const Standard_Real aTol = 1.0e-9 * (theHigh - theLow);
      if (std::fabs(theW - theLow) <= aTol)
        theW = theHigh;
      else if (std::fabs(theW - theHigh) <= aTol)
        theW = theLow;
      else
        return Standard_False;
      return Standard_True;
    };
    Standard_Real    u = theUV.X(), v = theUV.Y();
    const Standard_Boolean isU = myIsUSeamOnly && other(u, myU1, myU2);
    const Standard_Boolean isV = myIsVSeamOnly && other(v, myV1, myV2);
    theOther = gp_Pnt2d(u, v);
    return isU || isV;
  }

  // theUV, a foot on such a seam, moved to the side theNeighbour lies
  // nearer; theFoot receives the surface's point and derivatives there
  // when it moves.
  void ToSeamSide(gp_Pnt2d& theUV, const gp_Pnt2d& theNeighbour, Foot& theFoot) const
  {
    gp_Pnt2d anOther;
    if (!OtherSeamSide(theUV, anOther) || !(anOther.SquareDistance(theNeighbour) < theUV.SquareDistance(theNeighbour)))
      return;
    theUV = anOther;
    myS->D1(anOther.X(), anOther.Y(), theFoot.S, theFoot.Su, theFoot.Sv);
    ++myNbEvaluations;
  }

private:
  enum class Kind
  {
    Other,
    Plane,
    Cylinder,
    Cone,
    Sphere,
    Torus
  };

  // The unit direction of the parameter plane along which the derivatives
  // theSu and theSv move the point fastest (the leading eigenvector of
  // their Gram matrix); the direction across it moves the point slowest.
  static gp_XY strongDirection(const gp_Vec& theSu, const gp_Vec& theSv)
  {
    const Standard_Real a = theSu.SquareMagnitude(), b = theSu.Dot(theSv), c = theSv.SquareMagnitude();
    const Standard_Real aHalf = 0.5 * (a - c), aR = std::hypot(aHalf, b);
    // The eigenvector of the larger eigenvalue (a + c) / 2 + aR.
    gp_XY aDir = aHalf >= 0.0 ? gp_XY(aHalf + aR, b) : gp_XY(b, aR - aHalf);
    const Standard_Real aNorm = aDir.Modulus();
    return aNorm > 0.0 ? aDir / aNorm : gp_XY(1.0, 0.0);
  }

  // Whether theSu and theSv, neither of them vanishing, are nearly parallel
  // (the square of the sine of their angle below THE_PARALLEL2, the sine
  // below 1e-4): the point then moves by
  // almost nothing along one direction of the parameter plane, where the
  // foot of a point is no better told than its rounding allows.
  static Standard_Boolean isParallel(const gp_Vec& theSu, const gp_Vec& theSv)
  {
    const Standard_Real aU2 = theSu.SquareMagnitude(), aV2 = theSv.SquareMagnitude();
    return aU2 > 0.0 && aV2 > 0.0 && theSu.Crossed(theSv).SquareMagnitude() <= THE_PARALLEL2 * aU2 * aV2;
  }

  // theUV moved across the strong direction to where thePrediction lies
  // across it, then along it to the foot of theP by Newton's method; kept
  // (with theFoot) when that foot lies no further from theP than the one
  // found plus a hundredth of the short iso.  Where the surface's
  // derivatives are nearly parallel, the foot then runs on as its
  // neighbours do instead of drifting along the direction that does not
  // move the point.
  void AlongStrongDirection(const gp_Pnt& theP, const gp_Pnt2d& thePrediction, gp_Pnt2d& theUV, Foot& theFoot) const
  {
    const gp_XY   aStrong = strongDirection(theFoot.Su, theFoot.Sv);
    const gp_XY   aWeak(-aStrong.Y(), aStrong.X());
    const gp_XY   aMove  = thePrediction.XY() - theUV.XY();
    gp_XY         aUV    = theUV.XY() + aWeak * aMove.Dot(aWeak);
    const Standard_Real aStop = 1.0e-13 * (1.0 + theP.XYZ().Modulus());
    Foot          aFoot;
    for (Standard_Integer k = 0; k < 20; ++k)
    {
      if (!myIsUPeriodic)
        aUV.SetX(std::clamp(aUV.X(), myU1, myU2));
      if (!myIsVPeriodic)
        aUV.SetY(std::clamp(aUV.Y(), myV1, myV2));
      myS->D1(aUV.X(), aUV.Y(), aFoot.S, aFoot.Su, aFoot.Sv);
      ++myNbEvaluations;
      const gp_Vec        aJe  = aFoot.Su * aStrong.X() + aFoot.Sv * aStrong.Y();
      const Standard_Real aJe2 = aJe.SquareMagnitude();
      if (!(aJe2 > 0.0))
        return;
      const Standard_Real aS = gp_Vec(theP, aFoot.S).Dot(aJe) / aJe2;
      if (!std::isfinite(aS))
        return;
      aUV -= aStrong * aS;
      if (std::fabs(aS) * std::sqrt(aJe2) <= aStop)
        break;
    }
    myS->D1(aUV.X(), aUV.Y(), aFoot.S, aFoot.Su, aFoot.Sv);
    ++myNbEvaluations;
    if (aFoot.S.Distance(theP) <= theFoot.S.Distance(theP) + 0.01 * myShort)
    {
      theUV   = gp_Pnt2d(aUV);
      theFoot = aFoot;
    }
  }

  // 1 when the surface degenerates in u at a point of derivatives theSu and
  // theSv (u moves the point by nothing next to v), 2 in v, else 0.
  static Standard_Integer degeneracy(const gp_Vec& theSu, const gp_Vec& theSv)
  {
    const Standard_Real aU2 = theSu.SquareMagnitude(), aV2 = theSv.SquareMagnitude();
    if (aU2 <= 1.0e-20 * aV2)
      return 1;
    if (aV2 <= 1.0e-20 * aU2)
      return 2;
    return 0;
  }

  // 1 when u is free to a point theDist away from where the derivatives
  // are theSu and theSv, by an iso beside a side collapsed within the
  // tolerance only (not by the exact test) shorter than theDist, 2 for v,
  // else 0.
  Standard_Integer collapsedIso(const gp_Vec& theSu, const gp_Vec& theSv, const Standard_Real theDist) const
  {
    const Standard_Real aULength = theSu.Magnitude() * myURange, aVLength = theSv.Magnitude() * myVRange;
    const Standard_Boolean isU = aULength <= myUCollapse && aULength < theDist;
    const Standard_Boolean isV = aVLength <= myVCollapse && aVLength < theDist;
    return isU == isV ? 0 : (isU ? 1 : 2);
  }
  // Where the degeneracy of the exact test is not, the one of a side
  // collapsed within the tolerance to a point theDist away.
  Standard_Integer singularity(const gp_Vec& theSu, const gp_Vec& theSv, const Standard_Real theDist) const
  {
    const Standard_Integer aDegenerate = degeneracy(theSu, theSv);
    return aDegenerate != 0 ? aDegenerate : collapsedIso(theSu, theSv, theDist);
  }

  Standard_Boolean closedForm(const gp_Pnt& theP, Standard_Real& u, Standard_Real& v) const
  {
    switch (myKind)
    {
      case Kind::Plane: ElSLib::Parameters(static_cast<const Geom_Plane&>(*myFrame).Pln(), theP, u, v); break;
      case Kind::Cylinder:
        ElSLib::Parameters(static_cast<const Geom_CylindricalSurface&>(*myFrame).Cylinder(), theP, u, v);
        break;
      case Kind::Cone: ElSLib::Parameters(static_cast<const Geom_ConicalSurface&>(*myFrame).Cone(), theP, u, v); break;
      case Kind::Sphere:
        ElSLib::Parameters(static_cast<const Geom_SphericalSurface&>(*myFrame).Sphere(), theP, u, v);
        break;
      case Kind::Torus:
        ElSLib::Parameters(static_cast<const Geom_ToroidalSurface&>(*myFrame).Torus(), theP, u, v);
        break;
      case Kind::Other: return Standard_False;
    }
    return Standard_True;
  }

  gp_Pnt2d unwrapped(const gp_Pnt2d& theUV, const gp_Pnt2d& theNear) const
  {
    Standard_Real u = theUV.X(), v = theUV.Y();
    if (myUPeriod > 0.0)
      u += myUPeriod * std::round((theNear.X() - u) / myUPeriod);
    if (myVPeriod > 0.0)
      v += myVPeriod * std::round((theNear.Y() - v) / myVPeriod);
    return gp_Pnt2d(u, v);
  }

  // A periodic parameter of a trimmed surface brought next to its range.
  gp_Pnt2d intoRange(const gp_Pnt2d& theUV) const
  {
    Standard_Real u = theUV.X(), v = theUV.Y();
    if (myUPeriod > 0.0 && !myIsUPeriodic && !Precision::IsInfinite(myU1) && !Precision::IsInfinite(myU2))
      u += myUPeriod * std::round((0.5 * (myU1 + myU2) - u) / myUPeriod);
    if (myVPeriod > 0.0 && !myIsVPeriodic && !Precision::IsInfinite(myV1) && !Precision::IsInfinite(myV2))
      v += myVPeriod * std::round((0.5 * (myV1 + myV2) - v) / myVPeriod);
    return gp_Pnt2d(u, v);
  }

  static Standard_Real finite(const Standard_Real theValue, const Standard_Real theOther)
  {
    if (!Precision::IsInfinite(theValue))
      return theValue;
    return theValue < 0.0 ? std::min(theOther, 0.0) - 1.0e3 : std::max(theOther, 0.0) + 1.0e3;
  }

  // The node of a grid over the surface's bounds nearest to theP (25 x 25
  // nodes, fewer on a polynomial surface of few spans and a low degree).
  // The nodes are evaluated at the first search and kept for the others.
  gp_Pnt2d gridStart(const gp_Pnt& theP, const Standard_Boolean theIsFine = Standard_False) const
  {
    const Standard_Real u1 = finite(myU1, myU2), u2 = finite(myU2, myU1);
    const Standard_Real v1 = finite(myV1, myV2), v2 = finite(myV2, myV1);
    if (!myRevolution.IsNull() && myIsUPeriodic)
      return revolutionStart(theP, u1, v1, v2);
    std::vector<gp_Pnt>&   aGrid = theIsFine ? myFineGrid : myGrid;
    const Standard_Integer aNbU  = theIsFine ? myFineNbU : myNbU;
    const Standard_Integer aNbV  = theIsFine ? myFineNbV : myNbV;
    if (aGrid.empty())
    {
      Standard_Real aUs[THE_MAX_CELLS + 1], aVs[THE_MAX_CELLS + 1];
      for (Standard_Integer i = 0; i <= aNbU; ++i)
        aUs[i] = u1 + (u2 - u1) * i / aNbU;
      for (Standard_Integer j = 0; j <= aNbV; ++j)
        aVs[j] = v1 + (v2 - v1) * j / aNbV;
      aGrid.resize((aNbU + 1) * (aNbV + 1));
      if (!myRevolution.IsNull())
        myRevolution->D0Grid(aUs, aNbU + 1, aVs, aNbV + 1, aGrid.data());
      else
        for (Standard_Integer i = 0; i <= aNbU; ++i)
          for (Standard_Integer j = 0; j <= aNbV; ++j)
            aGrid[i * (aNbV + 1) + j] = myS->Value(aUs[i], aVs[j]);
      myNbEvaluations += (aNbU + 1) * (aNbV + 1);
    }
    gp_Pnt2d      aBest((u1 + u2) / 2, (v1 + v2) / 2);
    Standard_Real aBestD = Precision::Infinite();
    for (Standard_Integer i = 0; i <= aNbU; ++i)
      for (Standard_Integer j = 0; j <= aNbV; ++j)
      {
        const Standard_Real d = aGrid[i * (aNbV + 1) + j].SquareDistance(theP);
        if (d < aBestD)
        {
          aBestD = d;
          aBest  = gp_Pnt2d(u1 + (u2 - u1) * i / aNbU, v1 + (v2 - v1) * j / aNbV);
        }
      }
    // A node where the surface degenerates (a pole, a collapsed side) is
    // a poor start: the surface leaves it in the other parameter as the
    // square of the move or slower, so that Newton's method sees no slope
    // towards a point near it and stays.  The start is then refined among
    // its neighbours at half the spacing, then a quarter, ... (a few
    // evaluations, for the points near such a node only).
    gp_Pnt aS;
    gp_Vec aSu, aSv;
    myS->D1(aBest.X(), aBest.Y(), aS, aSu, aSv);
    ++myNbEvaluations;
    const Standard_Real    aBestDist  = std::sqrt(aBestD);
    const Standard_Integer aCollapsed = degeneracy(aSu, aSv) == 0 ? collapsedIso(aSu, aSv, aBestDist) : 0;
    if (aBestD > myShort * myShort && aCollapsed != 0)
      aBest = towardsPoint(theP, aBest, aCollapsed, u1, u2, v1, v2);
    if (aBestD > myShort * myShort && singularity(aSu, aSv, aBestDist) != 0)
    {
      Standard_Real aDu = 0.5 * (u2 - u1) / myNbU, aDv = 0.5 * (v2 - v1) / myNbV;
      for (Standard_Integer k = 0; k < THE_REFINEMENTS; ++k, aDu *= 0.5, aDv *= 0.5)
      {
        const gp_Pnt2d aCentre = aBest;
        for (Standard_Integer i = -1; i <= 1; ++i)
          for (Standard_Integer j = -1; j <= 1; ++j)
          {
            const gp_Pnt2d aUV(std::clamp(aCentre.X() + i * aDu, u1, u2), std::clamp(aCentre.Y() + j * aDv, v1, v2));
            const Standard_Real d = myS->Value(aUV.X(), aUV.Y()).SquareDistance(theP);
            ++myNbEvaluations;
            if (d < aBestD)
            {
              aBestD = d;
              aBest  = aUV;
            }
          }
      }
    }
    return aBest;
  }

  // theNode, a node of the grid over [theU1, theU2] x [theV1, theV2] on a
  // side collapsed within the tolerance along theFree (1: u, 2: v), moved
  // along that side to the node from which the surface runs into its
  // bounds most nearly towards theP.  Every node of the side is the same
  // point within the tolerance; the nearest to theP need not be on the
  // way to it (a ring beyond its pole: its node nearest to theP is the one
  // whose way in crosses the axis, away from theP).
  gp_Pnt2d towardsPoint(const gp_Pnt& theP, const gp_Pnt2d& theNode, const Standard_Integer theFree,
                        const Standard_Real theU1, const Standard_Real theU2, const Standard_Real theV1,
                        const Standard_Real theV2) const
  {
    const Standard_Boolean isU    = theFree == 1;
    const Standard_Real    aSide  = isU ? theNode.Y() : theNode.X();
    const Standard_Real    aLow   = isU ? theV1 : theU1, aHigh = isU ? theV2 : theU2;
    const Standard_Real    aSense = aSide - aLow <= aHigh - aSide ? 1.0 : -1.0; // into the bounds
    const Standard_Integer aNb    = isU ? myNbU : myNbV;
    const Standard_Real    aFrom = isU ? theU1 : theV1, aTo = isU ? theU2 : theV2;
    gp_Pnt2d               aBest  = theNode;
    Standard_Real          aBestCos = -2.0;
    for (Standard_Integer i = 0; i <= aNb; ++i)
    {
      const Standard_Real w = aFrom + (aTo - aFrom) * i / aNb;
      const gp_Pnt2d      aUV = isU ? gp_Pnt2d(w, aSide) : gp_Pnt2d(aSide, w);
      gp_Pnt              aS;
      gp_Vec              aSu, aSv;
      myS->D1(aUV.X(), aUV.Y(), aS, aSu, aSv);
      ++myNbEvaluations;
      const gp_Vec        aIn = (isU ? aSv : aSu) * aSense, aTowards(aS, theP);
      const Standard_Real aNorm = aIn.Magnitude() * aTowards.Magnitude();
      if (aNorm > 0.0 && aIn.Dot(aTowards) / aNorm > aBestCos)
      {
        aBestCos = aIn.Dot(aTowards) / aNorm;
        aBest    = aUV;
      }
    }
    return aBest;
  }

  // On a whole surface of revolution: the node of the meridian (25 nodes
  // over [theV1, theV2]) whose circle round the axis passes nearest to
  // theP, distance sqrt(dh^2 + dr^2) in height along the axis and radius,
  // at the angle turning that node into theP's half-plane, in the period
  // from theU1.  The nodes are evaluated at the first search.
  gp_Pnt2d revolutionStart(const gp_Pnt& theP, const Standard_Real theU1, const Standard_Real theV1,
                           const Standard_Real theV2) const
  {
    const gp_Pnt& anO = myRevolution->Location();
    const gp_XYZ  aZ  = myRevolution->Direction().XYZ();
    if (myGrid.empty())
    {
      myGrid.resize(THE_GRID + 1);
      for (Standard_Integer j = 0; j <= THE_GRID; ++j)
        myGrid[j] = myRevolution->BasisCurve()->Value(theV1 + (theV2 - theV1) * j / THE_GRID);
      myNbEvaluations += THE_GRID + 1;
    }
    const gp_XYZ        aP = theP.XYZ() - anO.XYZ();
    const Standard_Real aPH = aP.Dot(aZ);
    const gp_XYZ        aPR = aP - aZ * aPH;
    const Standard_Real aPr = aPR.Modulus();
    Standard_Integer    aBest = 0, aWidest = 0;
    Standard_Real       aBestD = Precision::Infinite(), aWidestR = 0.0;
    for (Standard_Integer j = 0; j <= THE_GRID; ++j)
    {
      const gp_XYZ        aM = myGrid[j].XYZ() - anO.XYZ();
      const Standard_Real h = aM.Dot(aZ), r = (aM - aZ * h).Modulus();
      const Standard_Real d = (h - aPH) * (h - aPH) + (r - aPr) * (r - aPr);
      if (d < aBestD)
      {
        aBestD = d;
        aBest  = j;
      }
      if (r > aWidestR)
      {
        aWidestR = r;
        aWidest  = j;
      }
    }
    // A node on the axis (a meridian starting there) has no angle, and one
    // much nearer the axis than theP (a meridian ending beside it, not
    // quite on it) only the angle of its small offset, which need not be
    // the meridian's: the node furthest from the axis then gives the
    // meridian's half-plane.
    const gp_XYZ           aBestM    = myGrid[aBest].XYZ() - anO.XYZ();
    const Standard_Real    aBestR    = (aBestM - aZ * aBestM.Dot(aZ)).Modulus();
    const Standard_Boolean isByAxis  = !(aBestR > 1.0e-9 * aWidestR) || aBestR < 0.25 * aPr;
    const Standard_Integer anAngled  = isByAxis ? aWidest : aBest; // the node the angle is measured from
    const gp_XYZ           aM       = myGrid[anAngled].XYZ() - anO.XYZ();
    const gp_XYZ           aMR      = aM - aZ * aM.Dot(aZ);
    const Standard_Real    v        = theV1 + (theV2 - theV1) * aBest / THE_GRID;
    const Standard_Real    aVAngled = theV1 + (theV2 - theV1) * anAngled / THE_GRID;
    // The angle from the node to theP round the axis, in either sense of
    // turning: the one that brings the node nearer.
    const Standard_Real anAngle = std::atan2(aMR.Crossed(aPR).Dot(aZ), aMR.Dot(aPR));
    const auto          inPeriod = [&](const Standard_Real u) {
      return u - myUPeriod * std::floor((u - theU1) / myUPeriod);
    };
    const gp_Pnt2d aPlus(inPeriod(anAngle), v), aMinus(inPeriod(-anAngle), v);
    myNbEvaluations += 2;
    return myS->Value(aPlus.X(), aVAngled).SquareDistance(theP)
               <= myS->Value(aMinus.X(), aVAngled).SquareDistance(theP)
             ? aPlus
             : aMinus;
  }

  // Newton's method on the gradient of the square distance.  It stops when
  // its step moves the point by a rounding error of its coordinates, and
  // succeeds at a minimum of the distance only (not at a saddle or the far
  // side of a closed surface).  Where the surface degenerates in one
  // parameter, the steps are taken in the other.  A step that takes the
  // point further from theP is halved until it does not: Newton's model of
  // the distance fails where the surface's second derivatives jump (across
  // the knots of a surface of low continuity, dense about a tight bend),
  // and its full steps there can swing from side to side of the foot for
  // ever.
  Standard_Boolean newton(const gp_Pnt& theP, const gp_Pnt2d& theStart, gp_Pnt2d& theUV,
                          Standard_Integer& theDegenerate, Foot& theFoot) const
  {
    Standard_Real       u = theStart.X(), v = theStart.Y();
    const Standard_Real aStop = 1.0e-13 * (1.0 + theP.XYZ().Modulus());
    Standard_Real       aStep = Precision::Infinite(), aPrevStep = Precision::Infinite();
    Standard_Boolean    isMinimum = Standard_False;
    // The last point a step started from: its parameters, its distance to
    // theP and the surface there, to halve a step that overshot.
    Standard_Real    aU0 = u, aV0 = v, aDist0 = Precision::Infinite();
    gp_Pnt           aS0;
    gp_Vec           aSu0, aSv0;
    Standard_Integer aNbHalved = 0;
    for (Standard_Integer k = 0; k < 40 && aStep > aStop;)
    {
      // Converging quadratically, a step s after a step p leaves an error
      // of about s^3 / p^2: far below the stop, the evaluation that would
      // only confirm it is saved.
      if (isMinimum && aStep <= 1.0e4 * aStop && aStep < aPrevStep
          && aStep * aStep * aStep <= 1.0e-2 * aStop * aPrevStep * aPrevStep)
        break;
      aPrevStep = aStep;
      gp_Pnt aS;
      gp_Vec aSu, aSv, aSuu, aSvv, aSuv;
      myS->D2(u, v, aS, aSu, aSv, aSuu, aSvv, aSuv);
      ++myNbEvaluations;
      const gp_Vec        aD(theP, aS);
      const Standard_Real aDist = aD.Magnitude();
      if (aDist > aDist0 + aStop && aNbHalved < THE_MAX_HALVINGS)
      {
        // A step that has all but converged and leaves the point further
        // by rounding alone ends the search where it started: halving it
        // again and again would only pay for evaluations.
        if (aStep <= 1.0e4 * aStop)
        {
          u       = aU0;
          v       = aV0;
          theFoot = Foot{aS0, aSu0, aSv0};
          break;
        }
        ++aNbHalved;
        u                  = 0.5 * (aU0 + u);
        v                  = 0.5 * (aV0 + v);
        const gp_Vec aMove = aSu0 * (u - aU0) + aSv0 * (v - aV0);
        aStep              = aMove.Magnitude();
        theFoot            = Foot{aS0.Translated(aMove), aSu0, aSv0};
        continue;
      }
      ++k;
      aDist0 = aDist;
      aS0    = aS;
      aSu0   = aSu;
      aSv0   = aSv;
      const Standard_Real f = aD.Dot(aSu), g = aD.Dot(aSv);
      const Standard_Real a = aSu.Dot(aSu) + aD.Dot(aSuu), b = aSu.Dot(aSv) + aD.Dot(aSuv),
                          c = aSv.Dot(aSv) + aD.Dot(aSvv);
      theDegenerate = singularity(aSu, aSv, aDist);
      Standard_Real du = 0.0, dv = 0.0;
      if (theDegenerate == 1)
      {
        isMinimum = c > 0.0;
        dv        = g / (isMinimum ? c : aSv.SquareMagnitude());
      }
      else if (theDegenerate == 2)
      {
        isMinimum = a > 0.0;
        du        = f / (isMinimum ? a : aSu.SquareMagnitude());
      }
      else
      {
        // Where the distance is not convex (far from the foot), a step of
        // the first-order (Gauss-Newton) system, which goes downhill.
        const Standard_Real aSu2 = aSu.SquareMagnitude(), aSv2 = aSv.SquareMagnitude(), aSuv = aSu.Dot(aSv);
        const Standard_Real aDet = a * c - b * b;
        isMinimum                = a > 0.0 && aDet > 1.0e-24 * aSu2 * aSv2;
        const Standard_Real aA = isMinimum ? a : aSu2, aB = isMinimum ? b : aSuv, aC = isMinimum ? c : aSv2;
        const Standard_Real aD2 = isMinimum ? aDet : aSu2 * aSv2 - aSuv * aSuv;
        if (aD2 > 0.0 && !isParallel(aSu, aSv))
        {
          du = (aC * f - aB * g) / aD2;
          dv = (aA * g - aB * f) / aD2;
        }
        else
        {
          // Su and Sv (nearly) parallel (a corner where two sides of a
          // patch run on into each other): the step along the direction
          // that moves the point, the other left to the start (the system
          // there solves for rounding errors).
          const gp_XY         aStrong = strongDirection(aSu, aSv);
          const gp_Vec        aJe     = aSu * aStrong.X() + aSv * aStrong.Y();
          const Standard_Real aJe2    = aJe.SquareMagnitude();
          if (!(aJe2 > 0.0))
            return Standard_False;
          const Standard_Real aS = aD.Dot(aJe) / aJe2;
          du                     = aS * aStrong.X();
          dv                     = aS * aStrong.Y();
          isMinimum              = Standard_True;
        }
      }
      // A step out of the bounds of one parameter (a foot beyond the
      // surface's edge, for a point off the surface next to it) stops on
      // that bound, the other parameter stepping alone along it: the
      // minimum is then the nearest point of the edge.  A step out of both
      // (from a corner where the two sides run nearly the same way, the
      // foot along one of them) stops on the bound of the parameter whose
      // lone step leaves its range, the other stepping alone; when
      // neither's does, on the one whose lone step lowers the distance
      // the more.
      const auto isUIn = [&](const Standard_Real theDu) {
        return myIsUPeriodic || (u - theDu >= myU1 && u - theDu <= myU2);
      };
      const auto isVIn = [&](const Standard_Real theDv) {
        return myIsVPeriodic || (v - theDv >= myV1 && v - theDv <= myV2);
      };
      const Standard_Boolean isUOut = !isUIn(du), isVOut = !isVIn(dv);
      Standard_Boolean       isUAlone = isVOut && !isUOut && a > 0.0;
      Standard_Boolean       isVAlone = isUOut && !isVOut && c > 0.0;
      if (isUOut && isVOut)
      {
        isUAlone = a > 0.0 && isUIn(f / a);
        isVAlone = c > 0.0 && isVIn(g / c);
        if (isUAlone && isVAlone)
          (f * f / a >= g * g / c ? isVAlone : isUAlone) = Standard_False;
      }
      if (isUAlone)
      {
        du        = f / a;
        isMinimum = Standard_True;
      }
      else if (isVAlone)
      {
        dv        = g / c;
        isMinimum = Standard_True;
      }
      aU0 = u;
      aV0 = v;
      u -= du;
      v -= dv;
      if (!myIsUPeriodic)
        u = std::clamp(u, myU1, myU2);
      if (!myIsVPeriodic)
        v = std::clamp(v, myV1, myV2);
      if (!std::isfinite(u) || !std::isfinite(v))
      {
        // No step from the point itself (both derivatives vanish at the
        // corner of a patch collapsed there): it is the foot.
        if (!(aDist <= aStop))
          return Standard_False;
        u         = aU0;
        v         = aV0;
        theFoot   = Foot{aS, aSu, aSv};
        isMinimum = Standard_True;
        aStep     = 0.0;
        break;
      }
      const gp_Vec aMove = aSu * (u - aU0) + aSv * (v - aV0);
      aStep              = aMove.Magnitude();
      theFoot            = Foot{aS.Translated(aMove), aSu, aSv};
    }
    // Forty steps without settling: accepted when they end close.  A
    // foot on the point is one whatever the curvature there says (which
    // rounding decides at a point where the surface turns sharply), and so
    // is a foot within the tolerance of the point on a free iso (a pole
    // that the surface's range stops short of within the tolerance: every
    // point of that iso is as near, and the distance has no curvature
    // along it).  Further from the point, such a foot may be a maximum of
    // the distance across the iso (a point beyond the iso's centre of
    // curvature): the curvature decides there.
    if (!(isMinimum || aDist0 <= aStop || isOnFreeIso(theP, theFoot)) || !(aStep <= 1.0e4 * aStop))
      return Standard_False;
    theUV = gp_Pnt2d(u, v);
    return Standard_True;
  }

  // Whether theFoot lies within the tolerance of theP on an iso that
  // leaves its parameter free.
  Standard_Boolean isOnFreeIso(const gp_Pnt& theP, const Foot& theFoot) const
  {
    return theFoot.S.SquareDistance(theP) <= myShort * myShort && Free(theFoot.Su, theFoot.Sv) != 0;
  }

  static constexpr Standard_Integer THE_MAX_HALVINGS = 6; // of the steps of one inversion, in all
  // The sine of the angle between Su and Sv, squared, below which they are
  // nearly parallel.
  static constexpr Standard_Real THE_PARALLEL2 = 1.0e-8;
  static constexpr Standard_Integer THE_GRID     = 24; // cells of the start grid in each direction, at most
  static constexpr Standard_Integer THE_MIN_GRID = 4;  // and at least
  static constexpr Standard_Integer THE_REFINEMENTS = 6; // of a start next to a degenerate node
  // cells in one direction at most, the other at its least
  static constexpr Standard_Integer THE_MAX_CELLS = THE_GRID * THE_GRID / THE_MIN_GRID;

  Handle(Geom_Surface)    myS;
  Standard_Real           myShort;                                   // an iso this short leaves its parameter free
  Standard_Real           myWideShort = 0.0;                         // and one this short, where it is slow:
  Standard_Real           myUSlow = 0.0, myVSlow = 0.0;              // its speed below these
  Standard_Real           myURange, myVRange;                        // the parameters' ranges
  // The length below which an iso beside a side collapsed within the
  // tolerance only along its parameter (0 when none is) is a pole's to a
  // point further from it than its length.
  Standard_Real           myUCollapse = 0.0, myVCollapse = 0.0;
  Handle(Geom_Surface)    myFrame; // the elementary surface of the closed forms
  // The surface of revolution under myS (itself or its basis), whose grid
  // turns each meridian point once per angle.
  Handle(Geom_SurfaceOfRevolution) myRevolution;
  mutable std::vector<gp_Pnt>      myGrid; // the start grid's nodes, row by row in u
  mutable std::vector<gp_Pnt>      myFineGrid; // the fine grid's, likewise
  Standard_Integer                 myNbU = THE_GRID, myNbV = THE_GRID; // its cells in u and in v
  Standard_Integer                 myFineNbU = THE_GRID, myFineNbV = THE_GRID; // the fine grid's
  Kind                    myKind = Kind::Other;
  Standard_Real           myU1, myU2, myV1, myV2;
  Standard_Real           myUPeriod, myVPeriod; // to unwrap with, 0 when none
  Standard_Boolean        myIsUPeriodic, myIsVPeriodic;
  Standard_Boolean        myIsUSeamOnly, myIsVSeamOnly; // closed in the parameter, not periodic
  // Evaluations spent so far (the inversion is logically const).
  mutable Standard_Integer myNbEvaluations = 0;
};

// t -> (u, v) of C(t), started from the inverted samples.
class InverseFunction : public AdvApprox_EvaluatorFunction
{
public:
  // The results are (u, v) scaled by theSpeeds.
  InverseFunction(const Geom_Curve& theC, const Inverter& theInv, const std::vector<Standard_Real>& theT,
                  const std::vector<gp_Pnt2d>& theUV, const gp_XY& theSpeeds)
      : myC(theC), myInv(theInv), myT(theT), myUV(theUV), mySpeeds(theSpeeds)
  {
  }

  void Evaluate(Standard_Integer*, Standard_Real[2], Standard_Real* theParameter, Standard_Integer* theOrder,
                Standard_Real* theResult, Standard_Integer* theErrorCode) override
  {
    const Standard_Real t = *theParameter;
    const std::size_t   k = static_cast<std::size_t>(
      std::clamp<std::ptrdiff_t>(std::upper_bound(myT.begin(), myT.end(), t) - myT.begin() - 1, 0,
                                 static_cast<std::ptrdiff_t>(myT.size()) - 2));
    const Standard_Real s = (t - myT[k]) / (myT[k + 1] - myT[k]);
    const gp_Pnt2d      aNear(myUV[k].XY() * (1.0 - s) + myUV[k + 1].XY() * s);
    gp_Pnt              aP;
    gp_Vec              aD;
    // The tangent only for the derivative.
    if (*theOrder == 0)
      myC.D0(t, aP);
    else
      myC.D1(t, aP, aD);
    // Continuation: within a sample's step of the last parameter asked, the
    // last foot moved as the samples' line moves starts Newton's method.
    gp_Pnt2d aStart;
    const Standard_Boolean isContinued = myHasLast && std::fabs(t - myLastT) <= myT[k + 1] - myT[k];
    if (isContinued)
      aStart = gp_Pnt2d(myLastUV.XY() + (aNear.XY() - myLastNear.XY()));
    gp_Pnt2d aUV;
    // A foot further from the start than a quarter of the samples' step
    // (and of the last foot's offset from their line) jumped.
    const Standard_Real aJump2 =
      0.0625 * myUV[k].SquareDistance(myUV[k + 1]) + 0.25 * myLastUV.SquareDistance(myLastNear);
    // The derivative is asked right after the value at the same parameter:
    // its foot is the one just found.
    if (myHasLast && t == myLastT)
      aUV = myLastUV;
    else if (!myInv.Invert(aP, &aNear, aUV, nullptr, isContinued ? &aStart : nullptr, aJump2))
    {
      *theErrorCode = 1;
      return;
    }
    myHasLast     = Standard_True;
    myLastT       = t;
    myLastUV      = aUV;
    myLastNear    = aNear;
    *theErrorCode = 0;
    if (*theOrder == 0)
    {
      theResult[0] = aUV.X() * mySpeeds.X();
      theResult[1] = aUV.Y() * mySpeeds.Y();
      return;
    }
    const gp_Vec2d aV = myInv.Derivative(aP, aUV, aD, gp_Vec2d(myUV[k], myUV[k + 1]) / (myT[k + 1] - myT[k]));
    theResult[0]      = aV.X() * mySpeeds.X();
    theResult[1]      = aV.Y() * mySpeeds.Y();
  }

private:
  const Geom_Curve&                 myC;
  const Inverter&                   myInv;
  const std::vector<Standard_Real>& myT;
  const std::vector<gp_Pnt2d>&      myUV;
  const gp_XY                       mySpeeds;
  // The last parameter inverted, its foot and the samples' line there.
  Standard_Boolean myHasLast = Standard_False;
  Standard_Real    myLastT   = 0.0;
  gp_Pnt2d         myLastUV, myLastNear;
};
// The samples' free parameters (theFree: 1 for u, 2 for v, at feet
// theFeet) taken from their regular neighbours, the other parameter then
// the best along that iso (see Perform); theFree receives the samples'
// free parameters, theFeet their new feet.  False when no sample is free.
Standard_Boolean continueFreeParameters(const Geom_Curve& theC, const Inverter& theInv,
                                        const std::vector<Standard_Real>& theT, std::vector<gp_Pnt2d>& theUV,
                                        std::vector<Foot>& theFeet, std::vector<Standard_Integer>& theFree)
{
  const Standard_Integer aLast   = static_cast<Standard_Integer>(theT.size()) - 1;
  Standard_Boolean       hasFree = Standard_False;
  for (Standard_Integer i = 0; i <= aLast; ++i)
  {
    theFree[i] = theInv.Free(theFeet[i].Su, theFeet[i].Sv);
    hasFree    = hasFree || theFree[i] != 0;
  }
  if (!hasFree)
    return Standard_False;
  const auto coordinate = [&](const Standard_Integer i, const Standard_Integer theWhich) {
    return theWhich == 1 ? theUV[i].X() : theUV[i].Y();
  };
  for (Standard_Integer a = 0; a <= aLast;)
  {
    if (theFree[a] == 0)
    {
      ++a;
      continue;
    }
    // The run [a, b] of samples free in the same parameter, and its
    // regular neighbours.
    const Standard_Integer aWhich = theFree[a];
    Standard_Integer       b      = a;
    while (b < aLast && theFree[b + 1] == aWhich)
      ++b;
    const Standard_Boolean hasLeft  = a > 0 && theFree[a - 1] == 0;
    const Standard_Boolean hasRight = b < aLast && theFree[b + 1] == 0;
    for (Standard_Integer k = a; k <= b && (hasLeft || hasRight); ++k)
    {
      // Two points of the line: both neighbours, or the neighbour on one
      // side and the next regular sample beyond it, when a third one
      // beyond that confirms the line (samples that flip between two
      // parameterisations of the same points do not); the neighbour alone
      // otherwise.
      Standard_Integer i = a - 1, j = b + 1;
      if (!hasLeft || !hasRight)
      {
        const Standard_Integer aStep = hasLeft ? -1 : 1, aNext = hasLeft ? a - 1 : b + 1;
        const Standard_Integer aFar = aNext + 2 * aStep;
        i = j = aNext;
        if (aFar >= 0 && aFar <= aLast && theFree[aNext + aStep] == 0 && theFree[aFar] == 0)
        {
          const Standard_Real d1 = coordinate(aNext + aStep, aWhich) - coordinate(aNext, aWhich);
          const Standard_Real d2 = coordinate(aFar, aWhich) - coordinate(aNext + aStep, aWhich);
          if (std::fabs(d2 - d1) <= 0.5 * std::fabs(d1))
            j = aNext + aStep;
        }
      }
      const Standard_Real aValue =
        i == j ? coordinate(i, aWhich)
               : coordinate(i, aWhich)
                   + (coordinate(j, aWhich) - coordinate(i, aWhich)) * ((theT[k] - theT[i]) / (theT[j] - theT[i]));
      theInv.OnIso(theC.Value(theT[k]), aWhich, aValue, theUV[k], theFeet[k]);
    }
    a = b + 1;
  }
  return Standard_True;
}

// theUV, the foot of C(theT) at an end of the curve with the surface's
// point and derivatives theFoot, moved onto the bounds of the surface in
// its directions that are neither periodic nor closed (a side, a corner)
// where the point there lies at most half as far from C(theT), within twice
// the step the samples before it take in the parameters (theNext the
// neighbouring foot, theNextNext the one beyond): where the surface barely
// moves along a side running into a corner of the patch, the foot stops
// short of the corner, anywhere its point is within the tolerance.
void toBound(const Geom_Curve& theC, const Geom_Surface& theS, const Standard_Real theT, const gp_Pnt2d& theNext,
             const gp_Pnt2d& theNextNext, gp_Pnt2d& theUV, Foot& theFoot)
{
  const gp_Pnt        aP     = theC.Value(theT);
  const Standard_Real aDist  = theFoot.S.Distance(aP);
  const Standard_Real aReach = 2.0 * theNext.Distance(theNextNext);
  if (!(aDist > 0.0) || !(aReach > 0.0))
    return;
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  theS.Bounds(aU1, aU2, aV1, aV2);
  const auto isBounded = [](const Standard_Boolean theClosed, const Standard_Real theLow, const Standard_Real theHigh) {
    return !theClosed && !Precision::IsInfinite(theLow) && !Precision::IsInfinite(theHigh);
  };
  const Standard_Boolean isU = isBounded(theS.IsUClosed() || theS.IsUPeriodic(), aU1, aU2);
  const Standard_Boolean isV = isBounded(theS.IsVClosed() || theS.IsVPeriodic(), aV1, aV2);
  if (!isU && !isV)
    return;
  const Standard_Real aUs[3] = {theUV.X(), aU1, aU2}, aVs[3] = {theUV.Y(), aV1, aV2};
  Standard_Real       aBest = 0.5 * aDist;
  gp_Pnt2d            aBestUV;
  Standard_Boolean    isFound = Standard_False;
  for (int i = 0; i < (isU ? 3 : 1); ++i)
    for (int j = 0; j < (isV ? 3 : 1); ++j)
    {
      const gp_Pnt2d aTo(aUs[i], aVs[j]);
      if (i + j == 0 || !(aTo.Distance(theUV) <= aReach))
        continue;
      const Standard_Real aToDist = theS.Value(aTo.X(), aTo.Y()).Distance(aP);
      if (aToDist <= aBest)
      {
        aBest   = aToDist;
        aBestUV = aTo;
        isFound = Standard_True;
      }
    }
  if (!isFound)
    return;
  theUV = aBestUV;
  theS.D1(theUV.X(), theUV.Y(), theFoot.S, theFoot.Su, theFoot.Sv);
}

// The segment from theUV[0] to theUV.back() over [theT[0], theT.back()] (a
// B-spline of degree 1, so that its parameter is the curve's) when the
// curve lies along it within theTol, at the samples and at the points
// between them: theDeviation then receives that distance.  Null otherwise.
// The segment is judged by that distance, not by how near the samples'
// feet lie to it in the parameters: where the surface's derivatives in u
// and in v are nearly parallel (a corner of a patch where two sides run on
// into each other) a foot may drift along the surface's parameters by far
// more than their rounding without moving its point.  The middle is tried
// first: a curve that is no iso fails there at once.
Handle(Geom2d_Curve) linearFeet(const Geom_Curve& theC, const Geom_Surface& theS, const std::vector<Standard_Real>& theT,
                                const std::vector<gp_Pnt2d>& theUV, const Standard_Real theTol,
                                Standard_Real& theDeviation)
{
  const std::size_t   aLast  = theT.size() - 1;
  const Standard_Real aSpan  = theT[aLast] - theT[0];
  const gp_XY         aStart = theUV[0].XY(), aMove = theUV[aLast].XY() - theUV[0].XY();
  if (!(aSpan > 0.0) || !(aMove.Modulus() > gp::Resolution()))
    return Handle(Geom2d_Curve)();
  const Standard_Real aTol = std::max(theTol, Precision::Confusion());
  Standard_Real       aDev = 0.0;
  // The distance at the parameter theT[i / 2] (i even) or between theT[i / 2]
  // and the next one (i odd).
  const auto distanceAt = [&](const std::size_t i) {
    const Standard_Real t   = i % 2 == 0 ? theT[i / 2] : 0.5 * (theT[i / 2] + theT[i / 2 + 1]);
    const gp_XY         aUV = aStart + aMove * ((t - theT[0]) / aSpan);
    return theC.Value(t).Distance(theS.Value(aUV.X(), aUV.Y()));
  };
  const std::size_t aNb = 2 * aLast + 1;
  if (!(distanceAt(aLast) <= aTol))
    return Handle(Geom2d_Curve)();
  for (std::size_t i = 0; i < aNb; ++i)
  {
    aDev = std::max(aDev, distanceAt(i));
    if (!(aDev <= aTol))
      return Handle(Geom2d_Curve)();
  }
  theDeviation = aDev;
  return ShapeConstruct_Curve::Segment2d(theUV[0], theUV[aLast], theT[0], theT[aLast]);
}
} // namespace

Handle(Geom2d_Curve) ShapeConstruct_ProjectCurveOnSurface::Perform(const Handle(Geom_Curve)& theCurve,
                                                                   const Standard_Real       theFirst,
                                                                   const Standard_Real       theLast,
                                                                   const Handle(Geom_Surface)& theSurface,
                                                                   const Standard_Real         theTol,
                                                                   Standard_Real&              theDeviation,
                                                                   const Standard_Integer      theMaxSegments,
                                                                   Standard_Real*              theAim)
{
  theDeviation = Precision::Infinite();
  if (theCurve.IsNull() || theSurface.IsNull() || Precision::IsInfinite(theFirst) || Precision::IsInfinite(theLast)
      || !(theFirst < theLast))
    return Handle(Geom2d_Curve)();
  try
  {
    const Standard_Real        aFloor = std::max(theTol, Precision::Confusion());
    Inverter                   anInv(theSurface, aFloor);
    std::vector<Standard_Real> aT(THE_NB_SAMPLES + 1);
    std::vector<gp_Pnt2d>      aUV(THE_NB_SAMPLES + 1);
    std::vector<Foot>          aFeet(THE_NB_SAMPLES + 1);
    std::vector<Standard_Integer> aDegenerate(THE_NB_SAMPLES + 1, 0);
    Standard_Real              aScaleU = 0.0, aScaleV = 0.0, anOffset = 0.0;
    for (Standard_Integer i = 0; i <= THE_NB_SAMPLES; ++i)
    {
      aT[i] = i == THE_NB_SAMPLES ? theLast : theFirst + (theLast - theFirst) * i / THE_NB_SAMPLES;
      // From the foot the two previous ones point at (the previous one
      // itself, then a grid search, when that fails or jumps).
      gp_Pnt2d aPredicted;
      if (i >= 2)
        aPredicted = gp_Pnt2d(2.0 * aUV[i - 1].XY() - aUV[i - 2].XY());
      const gp_Pnt aP = theCurve->Value(aT[i]);
      Foot&        aFoot = aFeet[i];
      if (!anInv.Invert(aP, i == 0 ? nullptr : &aUV[i - 1], aUV[i], &aDegenerate[i], i >= 2 ? &aPredicted : nullptr,
                        i >= 2 ? 0.25 * aUV[i - 1].SquareDistance(aUV[i - 2]) : 0.0, &aFoot,
                        i >= 1 && aDegenerate[i - 1] != 0))
        return Handle(Geom2d_Curve)();
      // A foot much further from its point than the previous one from
      // its own, found from the previous feet, may be a local nearest
      // point the neighbour's start fell into (past a corner of the
      // surface's profile, or on the wrong side of a seam the surface is
      // closed at without being periodic): a grid search starts it again,
      // and Newton's method from the previous foot's other side of such
      // a seam, the nearest foot kept.
      const Standard_Real aDist = aFoot.S.Distance(aP);
      if (i >= 1 && aDist > aFloor && aDist > THE_JUMP_GROWTH * aFeet[i - 1].S.Distance(theCurve->Value(aT[i - 1])))
      {
        Standard_Real aBest = aDist;
        const auto    keepNearer = [&](const gp_Pnt2d& theNear, const Standard_Boolean theIsFromGrid) {
          gp_Pnt2d         anOtherUV;
          Standard_Integer anOtherDegenerate = 0;
          Foot             anOtherFoot;
          if (anInv.Invert(aP, &theNear, anOtherUV, &anOtherDegenerate, nullptr, 0.0, &anOtherFoot, theIsFromGrid)
              && anOtherFoot.S.Distance(aP) < aBest)
          {
            aBest          = anOtherFoot.S.Distance(aP);
            aUV[i]         = anOtherUV;
            aDegenerate[i] = anOtherDegenerate;
            aFoot          = anOtherFoot;
          }
        };
        const gp_Pnt2d aPrevious = aUV[i - 1];
        keepNearer(aPrevious, Standard_True);
        gp_Pnt2d anOtherSide;
        if (anInv.OtherSeamSide(aPrevious, anOtherSide))
          keepNearer(anOtherSide, Standard_False);
      }
      aScaleU  = std::max(aScaleU, aFoot.Su.Magnitude());
      aScaleV  = std::max(aScaleV, aFoot.Sv.Magnitude());
      anOffset = std::max(anOffset, aFoot.S.Distance(aP));
    }
    // An end of the curve at a bound of the surface that its foot stopped
    // short of, where the surface barely moves (a side running slowly into
    // a corner of the patch): the bound's point is the foot.
    toBound(*theCurve, *theSurface, aT[0], aUV[1], aUV[2], aUV[0], aFeet[0]);
    toBound(*theCurve, *theSurface, aT[THE_NB_SAMPLES], aUV[THE_NB_SAMPLES - 1], aUV[THE_NB_SAMPLES - 2],
            aUV[THE_NB_SAMPLES], aFeet[THE_NB_SAMPLES]);
    // An end of the curve on the seam of a closed, not periodic, parameter
    // lies at the end of the range its neighbour is nearer.
    anInv.ToSeamSide(aUV[0], aUV[1], aFeet[0]);
    anInv.ToSeamSide(aUV[THE_NB_SAMPLES], aUV[THE_NB_SAMPLES - 1], aFeet[THE_NB_SAMPLES]);
    // Where a parameter is free (the surface degenerates there, or its iso
    // is within the curve's aim and slow next to the fastest the curve
    // meets: a point within its distance to the surface of an axis), the
    // samples take it from their regular neighbours: between two, as the
    // line through them; at an end of the curve, as the line through the
    // two next ones continues; the other parameter then the best along
    // that iso.  A curve that meets no singularity has no free sample and
    // pays nothing more.
    anInv.SetShortIso(std::max(aFloor, THE_OFF_GROWTH * anOffset), THE_SLOW_ISO * aScaleU, THE_SLOW_ISO * aScaleV);
    if (continueFreeParameters(*theCurve, anInv, aT, aUV, aFeet, aDegenerate))
    {
      anOffset = 0.0;
      for (Standard_Integer i = 0; i <= THE_NB_SAMPLES; ++i)
        anOffset = std::max(anOffset, aFeet[i].S.Distance(theCurve->Value(aT[i])));
    }
    const Standard_Real aScale = std::max(aScaleU, aScaleV);
    if (!(aScale > gp::Resolution()))
      return Handle(Geom2d_Curve)();
    // An iso of the surface run at a constant speed in its parameters (a
    // circle round the axis or a generatrix of a cylinder, cone, sphere,
    // torus or surface of revolution, a line on a plane): the feet lie on a
    // line of the parameter plane, linear in the curve's parameter, which
    // is then the parameter curve itself.
    if (const Handle(Geom2d_Curve) aLine = linearFeet(*theCurve, *theSurface, aT, aUV, theTol, theDeviation))
    {
      if (theAim != nullptr)
        *theAim = std::max(theTol, Precision::Confusion());
      return aLine;
    }
    Handle(TColStd_HArray1OfReal) aNone;
    // The deviation aimed at: the tolerance asked, or a curve off the
    // surface's own distance to it, raised by THE_OFF_GROWTH.  The fit's
    // error moves the point along the surface, across the curve's offset
    // from it: the two add in quadrature, sqrt(offset^2 + error^2), so the
    // fit is held within sqrt(aim^2 - offset^2).  For a curve on the
    // surface that is the tolerance; for one far off, a tenth of its
    // offset, which changes its deviation by half a percent at most.
    const Standard_Real aAim = std::max({theTol, Precision::Confusion(), THE_OFF_GROWTH * anOffset});
    const Standard_Real aTol = std::sqrt((aAim - anOffset) * (aAim + anOffset));
    if (theAim != nullptr)
      *theAim = aAim;
    // The inverse is approximated in (u su, v sv), su and sv the speeds of
    // the surface in u and in v relative to the faster one (a thousandth at
    // least).  An error e there moves the point on the surface by
    // sqrt((Su eu)^2 + (Sv ev)^2) <= |e| max(|Su|, |Sv|) as in (u, v), while
    // a surface much longer in one direction than in the other is not
    // fitted in the other finer than the tolerance needs.
    const gp_XY aSpeeds(std::max(aScaleU / aScale, 1.0e-3), std::max(aScaleV / aScale, 1.0e-3));
    Handle(TColStd_HArray1OfReal)   aTol2d = new TColStd_HArray1OfReal(1, 1, aTol / aScale);
    InverseFunction                 aFunc(*theCurve, anInv, aT, aUV, aSpeeds);
    const AdvApprox_ApproxAFunction anApprox(0, 1, 0, aNone, aTol2d, aNone, theFirst, theLast, GeomAbs_C1, 11,
                                             theMaxSegments, aFunc);
    if (!anApprox.HasResult())
      return Handle(Geom2d_Curve)();
    TColgp_Array1OfPnt2d aPoles(1, anApprox.NbPoles());
    anApprox.Poles2d(1, aPoles);
    const TColStd_Array1OfReal&    aKnots = anApprox.Knots()->Array1();
    const TColStd_Array1OfInteger& aMults = anApprox.Multiplicities()->Array1();
    // The deviation on dense samples.
    const auto deviationOf = [&](const Geom2d_BSplineCurve& thePC) {
      Standard_Real aMax = 0.0;
      for (Standard_Integer i = 0; i <= 4 * THE_NB_SAMPLES; ++i)
      {
        const Standard_Real t = theFirst + (theLast - theFirst) * i / (4 * THE_NB_SAMPLES);
        const gp_Pnt2d      p = thePC.Value(t);
        aMax                  = std::max(aMax, theCurve->Value(t).Distance(theSurface->Value(p.X(), p.Y())));
      }
      return aMax;
    };
    const auto unscaled = [&](const Handle(Geom2d_BSplineCurve)& thePC) {
      for (Standard_Integer i = 1; i <= thePC->NbPoles(); ++i)
      {
        const gp_Pnt2d& aPole = thePC->Pole(i);
        thePC->SetPole(i, gp_Pnt2d(aPole.X() / aSpeeds.X(), aPole.Y() / aSpeeds.Y()));
      }
      return thePC;
    };
    Handle(Geom2d_BSplineCurve) aPC  = unscaled(new Geom2d_BSplineCurve(aPoles, aKnots, aMults, anApprox.Degree()));
    Standard_Real               aDev = deviationOf(*aPC);
    // The fit's knots join its pieces with the continuity it imposes only:
    // what its dense deviation leaves of the aim goes to lowering them, in
    // the scaled parameters, where a move m moves the point on the surface
    // by m aScale at most.  Kept only where the deviation stays within the
    // aim (or within the fit's, when the fit missed it).
    const Standard_Real aFitError = std::sqrt(std::max(0.0, (aDev - anOffset) * (aDev + anOffset)));
    if (aFitError < aTol)
    {
      Standard_Real                     aMove = 0.0;
      const Handle(Geom2d_BSplineCurve) aLight =
        ShapeConstruct_Curve::RemoveKnots(aPoles, aKnots, aMults, anApprox.Degree(), (aTol - aFitError) / aScale, aMove);
      if (aLight->NbPoles() < aPC->NbPoles())
      {
        unscaled(aLight);
        const Standard_Real aLightDev = deviationOf(*aLight);
        if (aLightDev <= std::max(aAim, aDev))
        {
          aPC  = aLight;
          aDev = aLightDev;
        }
      }
    }
    theDeviation = aDev;
    return aPC;
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_Failure&)
  {
    return Handle(Geom2d_Curve)();
  }
}
