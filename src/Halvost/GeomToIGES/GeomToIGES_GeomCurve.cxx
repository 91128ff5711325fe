/*
 * Turns a curve of space, over a parameter range, into an IGES entity. The general overloads
 * downcast until a concrete kind is reached; a trimmed curve goes back to the start with its
 * basis. The B-spline overload is where several ways meet: Bezier curves, whole ellipses and
 * converted offset curves all end there. Conics are written in their own plane through ConicFrame,
 * which adds the matrix that puts them in place. Lengths are divided by the unit, parameters are
 * not, so the unit must be set before a transfer. CircleOf stands apart: it writes nothing and
 * only recognises a circle in a B-spline.
 */
#include <GeomToIGES_GeomCurve.hxx>

#include <BSplCLib.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <IGESConvGeom_GeomBuilder.hxx>
#include <IGESGeom_BSplineCurve.hxx>
#include <IGESGeom_CircularArc.hxx>
#include <IGESGeom_ConicArc.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGeom_OffsetCurve.hxx>
#include <Interface_Static.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_HArray1OfXYZ.hxx>
#include <gp.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Parab2d.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
const Standard_Real THE_PI  = 3.141592653589793;
const Standard_Real THE_2PI = 6.283185307179586;

// Infinite bounds become -/+ Precision::Infinite().
void clampInfinite(Standard_Real& theU1, Standard_Real& theU2)
{
  // The side decides the sign, not the value: an infinite first bound becomes -2e100 even when it
  // was given as +2e100.
  if (Precision::IsInfinite(theU1))
    theU1 = -Precision::Infinite();
  if (Precision::IsInfinite(theU2))
    theU2 = Precision::Infinite();
}

// A first parameter within the resolution of 0 becomes 0.
Standard_Real cleanStart(const Standard_Real theU1)
{
  return std::abs(theU1) <= gp::Resolution() ? 0.0 : theU1;
}

// The difference is signed: 1 to 1 + 2 pi is a full period, while 2 pi to 0 and 0 to 4 pi are not.
Standard_Boolean isFullPeriod(const Standard_Real theU1, const Standard_Real theU2)
{
  return std::abs(theU2 - theU1 - THE_2PI) <= Precision::PConfusion();
}

// A unit normal to a plane containing theDir.
gp_XYZ directionPlaneNormal(const gp_XYZ& theDir)
{
  // A direction lying in a plane of constant Z takes the Z axis, which is perpendicular to it
  // within the tolerance.
  if (std::abs(theDir.Z()) < Precision::Confusion())
    return gp_XYZ(0.0, 0.0, 1.0);
  // The product with theDir is Z*X - X*Z = 0, so the vector is perpendicular whatever Y is; the
  // direction (0, 0, 1) gives the normal (1, 0, 0).
  const gp_XYZ aV(theDir.Z(), 0.0, -theDir.X());
  const Standard_Real aMod = aV.Modulus();
  return aMod < Precision::Confusion() ? gp_XYZ(0.0, 0.0, 1.0) : aV / aMod;
}

// Whether the poles lie in one plane, whose normal is the area vector of
// their closed polygon.
Standard_Boolean polesPlanarity(const TColgp_Array1OfPnt& thePoles, gp_XYZ& theNormal)
{
  const Standard_Integer aLow = thePoles.Lower(), anUpp = thePoles.Upper();
  // One or two poles always fit a plane, but have no area to take a normal from, so the chord
  // gives one.
  if (thePoles.Length() < 3)
  {
    theNormal = directionPlaneNormal(thePoles(aLow).XYZ() - thePoles(anUpp).XYZ());
    return Standard_True;
  }
  // The sum starts with the closing side, from the last pole to the first. For a flat polygon it
  // is twice the area along the normal, wherever the origin is: (0,0,0), (1,0,0), (1,1,0) give
  // (0,0,1) for an area of 0.5.
  gp_XYZ anArea = thePoles(anUpp).XYZ().Crossed(thePoles(aLow).XYZ());
  for (Standard_Integer i = aLow; i < anUpp; ++i)
    anArea += thePoles(i).XYZ().Crossed(thePoles(i + 1).XYZ());
  const Standard_Real aMod = anArea.Modulus();
  // Poles on one straight line, or a polygon whose areas cancel out, leave no vector to normalise.
  // The answer is then false, with the Z axis as a usable normal.
  if (aMod < Precision::Confusion())
  {
    theNormal = gp_XYZ(0.0, 0.0, 1.0);
    return Standard_False;
  }
  theNormal               = anArea / aMod;
  const Standard_Real aD1 = thePoles(aLow).XYZ().Dot(theNormal);
  // The heights of the poles along the normal are compared with that of the first one; the
  // tolerance is an absolute length and does not grow with the curve.
  for (Standard_Integer i = aLow + 1; i <= anUpp; ++i)
    if (std::abs(thePoles(i).XYZ().Dot(theNormal) - aD1) > Precision::Confusion())
      return Standard_False;
  return Standard_True;
}

// Gives a normal along with the answer; a kind not listed here gives false and the zero vector.
// Trimmed and offset curves are judged by their basis, through as many levels as there are. The
// B-spline overload writes both results, the offset overload uses only the answer.
Standard_Boolean curvePlanarity(const Handle(Geom_Curve)& theCurve, gp_XYZ& theNormal)
{
  theNormal = gp_XYZ(0.0, 0.0, 0.0);
  if (Handle(Geom_Line) aLine = Handle(Geom_Line)::DownCast(theCurve))
  {
    theNormal = directionPlaneNormal(aLine->Position().Direction().XYZ());
    return Standard_True;
  }
  if (Handle(Geom_Conic) aConic = Handle(Geom_Conic)::DownCast(theCurve))
  {
    theNormal = aConic->Axis().Direction().XYZ();
    return Standard_True;
  }
  if (Handle(Geom_TrimmedCurve) aTrimmed = Handle(Geom_TrimmedCurve)::DownCast(theCurve))
    return curvePlanarity(aTrimmed->BasisCurve(), theNormal);
  if (Handle(Geom_OffsetCurve) anOffset = Handle(Geom_OffsetCurve)::DownCast(theCurve))
    return curvePlanarity(anOffset->BasisCurve(), theNormal);
  if (Handle(Geom_BSplineCurve) aBSpline = Handle(Geom_BSplineCurve)::DownCast(theCurve))
    return polesPlanarity(aBSpline->Poles(), theNormal);
  if (Handle(Geom_BezierCurve) aBezier = Handle(Geom_BezierCurve)::DownCast(theCurve))
    return polesPlanarity(aBezier->Poles(), theNormal);
  return Standard_False;
}

// Conics are written in their own frame: the builder's position maps the
// frame to absolute coordinates.
class ConicFrame
{
public:
  ConicFrame(const gp_Ax2& thePosition, const Standard_Real theUnit) : myUnit(theUnit)
  {
    myBuilder.SetPosition(gp_Ax3(thePosition));
  }

  // theP in the frame, in file units.
  gp_XYZ Local(const gp_Pnt& theP) const
  {
    Standard_Real aX, aY, aZ;
    myBuilder.EvalXYZ(theP.XYZ(), aX, aY, aZ);
    // The division comes after the change of frame, since the frame is in model units: a local X
    // of 50.8 with the unit 25.4 is written as 2.
    return gp_XYZ(aX, aY, aZ) / myUnit;
  }
  gp_XY LocalXY(const gp_Pnt& theP) const
  {
    const gp_XYZ aL = Local(theP);
    return gp_XY(aL.X(), aL.Y());
  }

  // Attaches the frame's matrix unless the frame is the absolute one.
  void Place(const Handle(IGESData_IGESEntity)& theEntity) const
  {
    // The points written are local, so without this matrix they would be read as absolute ones.
    // The unit is passed on because those points are already divided by it.
    if (!myBuilder.IsIdentity())
      theEntity->InitTransf(myBuilder.MakeTransformation(myUnit));
  }

private:
  IGESConvGeom_GeomBuilder myBuilder;
  Standard_Real            myUnit;
};

// A conic arc (104) of a conic of the frame's plane, centred (or with its
// vertex) at the frame's origin and its axis along the frame's X.
template <class TheConic2d>
Handle(IGESData_IGESEntity) conicArc(const TheConic2d& theConic, const ConicFrame& theFrame, const gp_Pnt& theStart,
                                     const gp_Pnt& theEnd)
{
  Standard_Real aA, aB, aC, aD, aE, aF;
  theConic.Coefficients(aA, aB, aC, aD, aE, aF);
  Handle(IGESGeom_ConicArc) anArc = new IGESGeom_ConicArc;
  // The kernel's equation is A x2 + B y2 + 2C xy + 2D x + 2E y + F = 0, the entity's A x2 + B xy +
  // C y2 + D x + E y + F = 0; hence the swapped B and C and the factors of 2. An ellipse of radii
  // 2 and 1 is, up to a common factor, 0.25, 0, 1, 0, 0, -1. The 2D conic must already be in file
  // units, as the two end points are.
  anArc->Init(aA, 2.0 * aC, aB, 2.0 * aD, 2.0 * aE, aF, 0.0, theFrame.LocalXY(theStart), theFrame.LocalXY(theEnd));
  theFrame.Place(anArc);
  return anArc;
}

gp_Ax22d frame2d()
{
  return gp_Ax22d(gp::Origin2d(), gp::DX2d(), gp::DY2d());
}

Standard_Boolean isFinite(const gp_Pnt& theP)
{
  return std::isfinite(theP.X()) && std::isfinite(theP.Y()) && std::isfinite(theP.Z());
}
} // namespace

//=================================================================================================

Handle(IGESData_IGESEntity) GeomToIGES_GeomCurve::TransferCurve(const Handle(Geom_Curve)& theStart,
                                                                const Standard_Real theUdeb, const Standard_Real theUfin)
{
  if (theStart.IsNull())
    return nullptr;
  // The four kinds tested are separate branches of the Geom hierarchy, so the order of the tests
  // is free. Each call goes to the overload of the declared handle type; a curve of another kind
  // gives null.
  if (Handle(Geom_BoundedCurve) aBounded = Handle(Geom_BoundedCurve)::DownCast(theStart))
    return TransferCurve(aBounded, theUdeb, theUfin);
  if (Handle(Geom_Conic) aConic = Handle(Geom_Conic)::DownCast(theStart))
    return TransferCurve(aConic, theUdeb, theUfin);
  if (Handle(Geom_OffsetCurve) anOffset = Handle(Geom_OffsetCurve)::DownCast(theStart))
    return TransferCurve(anOffset, theUdeb, theUfin);
  if (Handle(Geom_Line) aLine = Handle(Geom_Line)::DownCast(theStart))
    return TransferCurve(aLine, theUdeb, theUfin);
  return nullptr;
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomCurve::TransferCurve(const Handle(Geom_BoundedCurve)& theStart,
                                                                const Standard_Real theUdeb, const Standard_Real theUfin)
{
  if (theStart.IsNull())
    return nullptr;
  if (Handle(Geom_BSplineCurve) aBSpline = Handle(Geom_BSplineCurve)::DownCast(theStart))
    return TransferCurve(aBSpline, theUdeb, theUfin);
  if (Handle(Geom_BezierCurve) aBezier = Handle(Geom_BezierCurve)::DownCast(theStart))
    return TransferCurve(aBezier, theUdeb, theUfin);
  if (Handle(Geom_TrimmedCurve) aTrimmed = Handle(Geom_TrimmedCurve)::DownCast(theStart))
    return TransferCurve(aTrimmed, theUdeb, theUfin);
  return nullptr;
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomCurve::TransferCurve(const Handle(Geom_BSplineCurve)& theStart,
                                                                const Standard_Real theUdeb, const Standard_Real theUfin)
{
  if (theStart.IsNull())
    return nullptr;
  const Standard_Real eps = Precision::PConfusion();
  Standard_Real       aU1 = theUdeb, aU2 = theUfin;
  clampInfinite(aU1, aU2);

  Standard_Boolean          isPeriodic = theStart->IsPeriodic();
  Handle(Geom_BSplineCurve) aWork      = theStart;
  if (isPeriodic)
  {
    // The range starts in the first period; one that then runs past the
    // seam is cut from the periodic curve, which keeps it whole.
    const Standard_Real aFirst = theStart->FirstParameter(), aLast = theStart->LastParameter();
    // A start just below the first parameter would otherwise be moved on by a whole period, to the
    // far end of the curve.
    if (std::abs(aU1 - aFirst) < eps)
      aU1 = aFirst;
    const Standard_Real aShift = ShapeAnalysis::AdjustToPeriod(aU1, aFirst, aLast);
    // Both ends move by the same whole number of periods, so the length of the range is kept. With
    // a period from 0 to 1, the range 1.25 to 1.75 becomes 0.25 to 0.75, while 1.75 to 2.25
    // becomes 0.75 to 1.25 and runs past the seam.
    aU1 += aShift;
    aU2 += aShift;
    if (aU2 > aLast + eps)
    {
      try
      {
        // Segment changes the curve it is called on, so the cut is made on a copy and the caller's
        // curve stays as it is.
        Handle(Geom_BSplineCurve) aPiece = Handle(Geom_BSplineCurve)::DownCast(theStart->Copy());
        aPiece->Segment(aU1, aU2);
        aWork      = aPiece;
        // The piece has two free ends and is written as not periodic. If Segment raises, neither
        // this nor aWork is changed, and the next step opens the whole curve instead.
        isPeriodic = Standard_False;
      }
      catch (const Standard_Failure&)
      {
      }
    }
    if (aWork == theStart)
    {
      // Reached when the range stays within one period or the cut failed. The copy is opened
      // because the arrays below are sized for a curve that is not periodic; isPeriodic stays true
      // here, so the entity still carries the periodic flag.
      aWork = Handle(Geom_BSplineCurve)::DownCast(theStart->Copy());
      aWork->SetNotPeriodic();
    }
  }

  const Standard_Real aFirst = aWork->FirstParameter(), aLast = aWork->LastParameter();
  // Besides snapping a near start, this raises a start that lies below the curve; with the next
  // test, an unbounded range of -2e100 to 2e100 becomes the curve's whole range.
  if (aU1 - aFirst < eps)
    aU1 = aFirst;
  if (aLast - aU2 < eps)
    aU2 = aLast;
  if (aU1 - aFirst > eps || aLast - aU2 > eps)
  {
    // A cut that fails keeps the whole curve, with aU1 and aU2 still written as the range in use.
    try
    {
      Handle(Geom_BSplineCurve) aPiece = Handle(Geom_BSplineCurve)::DownCast(aWork->Copy());
      if (!aPiece.IsNull())
      {
        // A range of almost no length cannot be cut out; the whole curve is then kept and the
        // short range is written with it.
        if (std::abs(aU2 - aU1) > eps)
          aPiece->Segment(aU1, aU2);
        aWork = aPiece;
      }
    }
    catch (const Standard_Failure&)
    {
    }
  }

  // Asked after the cut: half of a closed curve is open. The pole count and the knots must
  // likewise come from the piece, not from theStart.
  const Standard_Boolean isClosed     = aWork->IsClosed();
  const Standard_Boolean isPolynomial = !aWork->IsRational();
  const Standard_Integer aDeg         = aWork->Degree();
  const Standard_Integer aNbPoles     = aWork->NbPoles();
  const Standard_Integer anIndex      = aNbPoles - 1;

  // There are poles + degree + 1 knots, each repeated by its multiplicity: degree 3 with 4 poles
  // gives the indices -3 to 4, eight values.
  Handle(TColStd_HArray1OfReal) aKnots = new TColStd_HArray1OfReal(-aDeg, anIndex + 1);
  aWork->KnotSequence(aKnots->ChangeArray1());
  Handle(TColStd_HArray1OfReal) aWeights = new TColStd_HArray1OfReal(0, anIndex);
  aWork->Weights(aWeights->ChangeArray1());
  Handle(TColgp_HArray1OfXYZ) aPoles = new TColgp_HArray1OfXYZ(0, anIndex);
  const Standard_Real         aUnit  = GetUnit();
  // The entity counts poles from 0, the kernel from 1.
  for (Standard_Integer i = 0; i <= anIndex; ++i)
    aPoles->SetValue(i, aWork->Pole(i + 1).XYZ() / aUnit);

  gp_XYZ                 aNormal;
  // Judged on the curve as given, before the cut, so a flat piece of a curve that is not flat is
  // still written as not planar.
  const Standard_Boolean isPlanar = curvePlanarity(theStart, aNormal);
  // A normal and its opposite describe the same plane; the one pointing up is written, and one
  // with Z = 0 stays as it is.
  if (aNormal.Z() < 0.0)
    aNormal.Reverse();

  Handle(IGESGeom_BSplineCurve) aCurve = new IGESGeom_BSplineCurve;
  aCurve->Init(anIndex, aDeg, isPlanar, isClosed, isPolynomial, isPeriodic, aKnots, aWeights, aPoles, aU1, aU2,
               aNormal);
  return aCurve;
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomCurve::TransferCurve(const Handle(Geom_BezierCurve)& theStart,
                                                                const Standard_Real theUdeb, const Standard_Real theUfin)
{
  if (theStart.IsNull())
    return nullptr;
  // The range must lie within the Bezier curve's 0 to 1 and must not be empty, otherwise the
  // constructor raises an exception, which is not caught here.
  Handle(Geom_TrimmedCurve) aSegment = new Geom_TrimmedCurve(theStart, theUdeb, theUfin, Standard_True, Standard_True);
  Handle(Geom_BSplineCurve) aBSpline = GeomConvert::CurveToBSplineCurve(aSegment, Convert_RationalC1);
  // The cut is already made, so the B-spline is written over its own full range and not over
  // theUdeb to theUfin.
  return TransferCurve(aBSpline, aBSpline->FirstParameter(), aBSpline->LastParameter());
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomCurve::TransferCurve(const Handle(Geom_TrimmedCurve)& theStart,
                                                                const Standard_Real theUdeb, const Standard_Real theUfin)
{
  if (theStart.IsNull())
    return nullptr;
  // A trimmed curve shares the parameter of its basis, so the range passes on unchanged. Its own
  // ends are not applied: a line trimmed to 0 to 1 and asked for 0 to 5 is written from 0 to 5.
  return TransferCurve(theStart->BasisCurve(), theUdeb, theUfin);
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomCurve::TransferCurve(const Handle(Geom_Conic)& theStart,
                                                                const Standard_Real theUdeb, const Standard_Real theUfin)
{
  if (theStart.IsNull())
    return nullptr;
  if (Handle(Geom_Circle) aCircle = Handle(Geom_Circle)::DownCast(theStart))
    return TransferCurve(aCircle, theUdeb, theUfin);
  if (Handle(Geom_Ellipse) anEllipse = Handle(Geom_Ellipse)::DownCast(theStart))
    return TransferCurve(anEllipse, theUdeb, theUfin);
  if (Handle(Geom_Hyperbola) aHyperbola = Handle(Geom_Hyperbola)::DownCast(theStart))
    return TransferCurve(aHyperbola, theUdeb, theUfin);
  if (Handle(Geom_Parabola) aParabola = Handle(Geom_Parabola)::DownCast(theStart))
    return TransferCurve(aParabola, theUdeb, theUfin);
  return nullptr;
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomCurve::TransferCurve(const Handle(Geom_Circle)& theStart,
                                                                const Standard_Real theUdeb, const Standard_Real theUfin)
{
  if (theStart.IsNull())
    return nullptr;
  const Standard_Real aU1 = cleanStart(theUdeb), aU2 = theUfin;
  const ConicFrame    aFrame(theStart->Position(), GetUnit());
  const gp_Pnt        aStart = theStart->Value(aU1);
  // In an arc entity equal end points mean the whole circle. Evaluating at U1 + 2 pi could differ
  // from the start by rounding and leave a tiny arc, so the very same point is used.
  const gp_Pnt        anEnd  = isFullPeriod(theUdeb, aU2) ? aStart : theStart->Value(aU2);
  const gp_XYZ        aCenter = aFrame.Local(theStart->Location());

  Handle(IGESGeom_CircularArc) anArc = new IGESGeom_CircularArc;
  // The frame has its origin at the circle's centre, so the centre and the height come out as zero
  // up to rounding. The arc runs counterclockwise in the frame from the first point to the second,
  // which is the way of a growing parameter.
  anArc->Init(aCenter.Z(), gp_XY(aCenter.X(), aCenter.Y()), aFrame.LocalXY(aStart), aFrame.LocalXY(anEnd));
  aFrame.Place(anArc);
  return anArc;
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomCurve::TransferCurve(const Handle(Geom_Ellipse)& theStart,
                                                                const Standard_Real theUdeb, const Standard_Real theUfin)
{
  if (theStart.IsNull())
    return nullptr;
  // Over a whole period the two end points that bound a conic arc would coincide, so a B-spline is
  // written instead.
  if (isFullPeriod(theUdeb, theUfin))
  {
    // One period from U1, approximated with the ellipse's own parameter so
    // that the B-spline starts and ends at the ellipse's point of U1.
    Handle(Geom_Curve) aPeriod =
      new Geom_TrimmedCurve(Handle(Geom_Ellipse)::DownCast(theStart->Copy()), theUdeb, theUdeb + THE_2PI);
    GeomConvert_ApproxCurve   anApprox(aPeriod, Precision::Approximation(), GeomAbs_C1, 100, 6);
    // When the approximation has no result, the direct conversion of the same period takes its
    // place.
    Handle(Geom_BSplineCurve) aBSpline = anApprox.HasResult()
                                           ? anApprox.Curve()
                                           : GeomConvert::CurveToBSplineCurve(aPeriod, Convert_QuasiAngular);
    TColStd_Array1OfReal aKnots(1, aBSpline->NbKnots());
    aBSpline->Knots(aKnots);
    // Stretches the knots linearly to begin at U1 and end at U1 + 2 pi, since a conversion may
    // bring its own parameter. For U1 = 1 they run from 1 to about 7.283, and the range passed on
    // below then covers the whole B-spline and nothing is cut off.
    BSplCLib::Reparametrize(theUdeb, theUdeb + THE_2PI, aKnots);
    aBSpline->SetKnots(aKnots);
    return TransferCurve(aBSpline, theUdeb, theUfin);
  }

  const Standard_Real aU1 = cleanStart(theUdeb), aU2 = theUfin;
  const ConicFrame    aFrame(theStart->Position(), GetUnit());
  // The radii are divided by the unit because conicArc puts the coefficients beside end points
  // that are in file units.
  const gp_Elips2d    anEllipse(frame2d(), theStart->MajorRadius() / GetUnit(), theStart->MinorRadius() / GetUnit());
  return conicArc(anEllipse, aFrame, theStart->Value(aU1), theStart->Value(aU2));
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomCurve::TransferCurve(const Handle(Geom_Hyperbola)& theStart,
                                                                const Standard_Real theUdeb, const Standard_Real theUfin)
{
  if (theStart.IsNull())
    return nullptr;
  Standard_Real aU1 = theUdeb, aU2 = theUfin;
  clampInfinite(aU1, aU2);
  const gp_Pnt aStart = theStart->Value(aU1), anEnd = theStart->Value(aU2);
  // Points of a hyperbola grow like cosh U, which leaves the range of a double at about U = 710.
  // An arc without finite ends, as an unbounded range would ask for, gives null.
  if (!isFinite(aStart) || !isFinite(anEnd))
    return nullptr;
  const ConicFrame aFrame(theStart->Position(), GetUnit());
  const gp_Hypr2d  aHyperbola(frame2d(), theStart->MajorRadius() / GetUnit(), theStart->MinorRadius() / GetUnit());
  return conicArc(aHyperbola, aFrame, aStart, anEnd);
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomCurve::TransferCurve(const Handle(Geom_Parabola)& theStart,
                                                                const Standard_Real theUdeb, const Standard_Real theUfin)
{
  if (theStart.IsNull())
    return nullptr;
  Standard_Real aU1 = theUdeb, aU2 = theUfin;
  clampInfinite(aU1, aU2);
  const ConicFrame aFrame(theStart->Position(), GetUnit());
  const gp_Parab2d aParabola(frame2d(), theStart->Focal() / GetUnit());
  // No test for finite ends is made here: the point at U = 2e100 has X = U2 / (4 focal), about
  // 1e200 for a focal length of 1, which a double still holds.
  return conicArc(aParabola, aFrame, theStart->Value(aU1), theStart->Value(aU2));
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomCurve::TransferCurve(const Handle(Geom_Line)& theStart,
                                                                const Standard_Real theUdeb, const Standard_Real theUfin)
{
  if (theStart.IsNull())
    return nullptr;
  Standard_Real aU1 = theUdeb, aU2 = theUfin;
  clampInfinite(aU1, aU2);
  Handle(IGESGeom_Line) aLine = new IGESGeom_Line;
  // An unbounded line is written as a segment whose ends lie 2e100 from its location on either
  // side.
  aLine->Init(theStart->Value(aU1).XYZ() / GetUnit(), theStart->Value(aU2).XYZ() / GetUnit());
  return aLine;
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomCurve::TransferCurve(const Handle(Geom_OffsetCurve)& theStart,
                                                                const Standard_Real theUdeb, const Standard_Real theUfin)
{
  if (theStart.IsNull())
    return nullptr;
  Standard_Real aU1 = theUdeb, aU2 = theUfin;
  clampInfinite(aU1, aU2);
  // In mode 0 no offset entity is written: the whole offset curve becomes a B-spline, and the
  // B-spline overload then cuts it to the range.
  if (Interface_Static::IVal("write.iges.offset.mode") == 0)
    return TransferCurve(GeomConvert::CurveToBSplineCurve(theStart, Convert_TgtThetaOver2), aU1, aU2);

  const Handle(Geom_Curve)& aBasis = theStart->BasisCurve();
  gp_XYZ                    aNormal;
  // An offset entity is meant for a planar base curve, so another one is converted as in mode 0.
  // If that conversion raises, the offset entity is written after all. The normal found here is
  // not used further.
  if (!curvePlanarity(aBasis, aNormal))
  {
    try
    {
      return TransferCurve(GeomConvert::CurveToBSplineCurve(theStart, Convert_TgtThetaOver2), aU1, aU2);
    }
    catch (const Standard_Failure&)
    {
    }
  }
  // The basis is written over its full range; the part in use is given by aU1 and aU2 in the
  // offset entity itself.
  Handle(IGESData_IGESEntity) aBase = TransferCurve(aBasis, aBasis->FirstParameter(), aBasis->LastParameter());
  const Standard_Real         aDist = theStart->Offset() / GetUnit();
  Handle(IGESGeom_OffsetCurve) anOffset = new IGESGeom_OffsetCurve;
  // The distance is constant, so it is given at both ends. The side depends on the sign of the
  // distance and on the direction together: turning only one of them, for instance by dropping
  // Reversed, would move the offset to the other side of the basis.
  anOffset->Init(aBase, 1, nullptr, 0, 0, aDist, 0.0, aDist, 0.0, theStart->Direction().Reversed().XYZ(), aU1, aU2);
  return anOffset;
}

// Recognises the part of a rational B-spline of degree 2 from theU1 to theU2 as a circle within
// theTolerance. The circle's parameter 0 is the point of theU1, and its normal is chosen so that 0
// to theSweep runs the way of the curve. Otherwise the result is null and theSweep stays 0. The
// proof is by samples, not by algebra.
Handle(Geom_Circle) GeomToIGES_GeomCurve::CircleOf(const Handle(Geom_BSplineCurve)& theCurve, const Standard_Real theU1,
                                                   const Standard_Real theU2, const Standard_Real theTolerance,
                                                   Standard_Real& theSweep)
{
  theSweep = 0.0;
  // Polynomial curves are turned away at once, as none is exactly a circle. The comparison is
  // written as a negation so that a NaN bound is refused too.
  if (theCurve.IsNull() || theCurve->Degree() != 2 || !theCurve->IsRational() || !(theU2 > theU1)
      || theU1 < theCurve->FirstParameter() - Precision::PConfusion()
      || theU2 > theCurve->LastParameter() + Precision::PConfusion())
    return nullptr;
  // The circle through three points spread over the range.
  const gp_Pnt        aP0 = theCurve->Value(theU1);
  // Thirds are used and not the middle and the end, because the end of a full circle falls on its
  // start and would leave no triangle.
  const gp_Pnt        aP1 = theCurve->Value(theU1 + (theU2 - theU1) / 3.0);
  const gp_Pnt        aP2 = theCurve->Value(theU1 + 2.0 * (theU2 - theU1) / 3.0);
  const gp_XYZ        anA = aP1.XYZ() - aP0.XYZ(), aB = aP2.XYZ() - aP0.XYZ();
  const gp_XYZ        aNormal = anA.Crossed(aB);
  const Standard_Real aNorm2  = aNormal.SquareModulus();
  // The squared cross product is the product of the squared lengths times sin2 of the angle, so
  // points whose angle has a sine of 1e-6 or less count as lying on a line. The second test
  // catches coinciding points.
  if (!(aNorm2 > 1.0e-12 * anA.SquareModulus() * aB.SquareModulus()) || aNorm2 <= gp::Resolution())
    return nullptr;
  // This is the centre of the circle through three points: for A = (2,0,0) and B = (0,2,0) the
  // normal is (0,0,4), the cross product (32,32,0), and division by 2 * 16 gives (1,1,0) from P0.
  const gp_XYZ aCenter =
    aP0.XYZ() + (aB * anA.SquareModulus() - anA * aB.SquareModulus()).Crossed(aNormal) / (2.0 * aNorm2);
  const gp_XYZ        aRadial = aP0.XYZ() - aCenter;
  const Standard_Real aRadius = aRadial.Modulus();
  // On a circle no larger than the tolerance, the distance tests below would prove nothing.
  if (!(aRadius > theTolerance))
    return nullptr;
  // Points in the order of the curve turn the normal's way round.
  const gp_Dir aZ(aNormal), aX(aRadial);
  const gp_Dir aY = aZ.Crossed(aX);

  // Every span, sampled, on the circle and turning on: the angle from the
  // point of theU1 never goes back.
  std::vector<Standard_Real> aBreaks{theU1};
  // Each knot span is a separate piece of curve and may leave the circle on its own, so the
  // samples are spread per span: a circle of four spans is tested at 32 points.
  for (Standard_Integer k = 1; k <= theCurve->NbKnots(); ++k)
    if (theCurve->Knot(k) > theU1 + Precision::PConfusion() && theCurve->Knot(k) < theU2 - Precision::PConfusion())
      aBreaks.push_back(theCurve->Knot(k));
  aBreaks.push_back(theU2);
  const int           aNbPerSpan = 8;
  // The tolerance as an angle at the centre: 0.01 on a radius of 10 is 0.001 radian.
  const Standard_Real anAngleTol = theTolerance / aRadius;
  Standard_Real       aSweep = 0.0, aPrev = 0.0;
  for (std::size_t k = 0; k + 1 < aBreaks.size(); ++k)
    for (int i = 1; i <= aNbPerSpan; ++i)
    {
      const gp_XYZ aV =
        theCurve->Value(aBreaks[k] + (aBreaks[k + 1] - aBreaks[k]) * i / aNbPerSpan).XYZ() - aCenter;
      const Standard_Real aU = aV.Dot(aX.XYZ()), aW = aV.Dot(aY.XYZ());
      // The first test is the height above the circle's plane, the second the distance from the
      // circle within it.
      if (std::abs(aV.Dot(aZ.XYZ())) > theTolerance || std::abs(std::hypot(aU, aW) - aRadius) > theTolerance)
        return nullptr;
      const Standard_Real anAngle = std::atan2(aW, aU);
      Standard_Real       aStep   = anAngle - aPrev;
      // atan2 jumps at half a turn, so the step is brought back to between -pi and pi: from 170 to
      // -170 degrees it is -340, which becomes 20. A true step between samples must therefore stay
      // below half a turn.
      if (aStep <= -THE_PI)
        aStep += THE_2PI;
      else if (aStep > THE_PI)
        aStep -= THE_2PI;
      // A step back within the tolerance is taken as noise and still added to the sum; a larger
      // one means that the curve turns round.
      if (aStep < -anAngleTol)
        return nullptr;
      aSweep += aStep;
      aPrev = anAngle;
    }
  // More than one turn cannot be given as a single arc, and a sweep within the tolerance is no arc
  // at all.
  if (aSweep > THE_2PI + anAngleTol || !(aSweep > anAngleTol))
    return nullptr;
  // A curve back at its start goes once round.
  if (theCurve->Value(theU2).Distance(aP0) <= theTolerance && aSweep > THE_PI)
    aSweep = THE_2PI;
  // Set only now that the tests are passed. The closing test above also asks for more than half a
  // turn, so that a short arc whose ends lie within the tolerance is not taken for a full circle;
  // the minimum removes the small excess over 2 pi let through before.
  theSweep = std::min(aSweep, THE_2PI);
  return new Geom_Circle(gp_Ax2(gp_Pnt(aCenter), aZ, aX), aRadius);
}
