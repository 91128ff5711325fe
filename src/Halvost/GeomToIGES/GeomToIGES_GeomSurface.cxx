/*
 * Turns a surface of space into an IGES entity by narrowing its handle, overload by overload,
 * until one of them builds the result. Cylinders, cones, spheres and tori become solid surfaces
 * when both myBRepMode and myAnalyticMode are set; otherwise they share revolution(), which turns
 * a meridian drawn in the surface's own frame. Lengths are divided by the unit as they are
 * written, parameters are not. Builders also leave myLength and myGeneratrixShift behind for the
 * surface just translated, so a caller has to read them before the next call on the same object.
 */
#include <GeomToIGES_GeomSurface.hxx>

#include <GeomConvert.hxx>
#include <GeomLProp_SLProps.hxx>
#include <GeomToIGES_GeomCurve.hxx>
#include <GeomToIGES_GeomPoint.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IGESConvGeom_GeomBuilder.hxx>
#include <IGESConvGeom.hxx>
#include <IGESGeom_BSplineSurface.hxx>
#include <IGESGeom_CircularArc.hxx>
#include <IGESGeom_Direction.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGeom_OffsetSurface.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESGeom_SurfaceOfRevolution.hxx>
#include <IGESGeom_TabulatedCylinder.hxx>
#include <IGESSolid_ConicalSurface.hxx>
#include <IGESSolid_CylindricalSurface.hxx>
#include <IGESSolid_PlaneSurface.hxx>
#include <IGESSolid_SphericalSurface.hxx>
#include <IGESSolid_ToroidalSurface.hxx>
#include <Interface_Static.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_HArray2OfXYZ.hxx>
#include <gp.hxx>

#include <algorithm>
#include <cmath>

namespace
{
const Standard_Real THE_2PI = 6.283185307179586;
const Standard_Real THE_PI  = 3.141592653589793;

// Precision counts a value as infinite from half of Precision::Infinite() on, so -1.5e100 and
// -1e150 both become -2e100. The start is tested for minus infinity alone and the end for plus
// infinity alone, which supposes a range given in rising order.
void clampInfinite(Standard_Real& theV1, Standard_Real& theV2)
{
  if (Precision::IsNegativeInfinite(theV1))
    theV1 = -Precision::Infinite();
  if (Precision::IsPositiveInfinite(theV2))
    theV2 = Precision::Infinite();
}

// One direction of a B-spline surface's range: a periodic direction is
// shifted so that the range starts in the first period, another one is
// kept inside the bounds.  Answers the shift.
Standard_Real adjustRange(const Standard_Boolean thePeriodic, const Standard_Real theMin, const Standard_Real theMax,
                          Standard_Real& theT1, Standard_Real& theT2)
{
  const Standard_Real eps = Precision::PConfusion();
  // With bounds [0, 1], an asked range [-0.1, 0.8] becomes [0, 0.8]. The parameters themselves do
  // not move, hence the shift 0.
  if (!thePeriodic)
  {
    theT1 = std::max(theT1, theMin);
    theT2 = std::min(theT2, theMax);
    return 0.0;
  }
  // Without this snap a start a hair below the period, say -1e-10 for [0, 2 pi], would be moved up
  // by a whole turn and the range would begin at the seam's far side.
  if (std::abs(theT1 - theMin) < eps)
    theT1 = theMin;
  if (std::abs(theT2 - theMax) < eps)
    theT2 = theMax;
  // The shift is worked out from the start and added to both ends, so the width is kept and the
  // end may pass theMax. With the period [0, 1], the range [1.75, 2.5] gets the shift -1 and
  // becomes [0.75, 1.5].
  const Standard_Real aShift = ShapeAnalysis::AdjustToPeriod(theT1, theMin, theMax);
  theT1 += aShift;
  theT2 += aShift;
  return aShift;
}

// A flat knot sequence indexed from -degree.
Handle(TColStd_HArray1OfReal) flatKnots(const TColStd_Array1OfReal& theKnots, const Standard_Integer theDegree)
{
  // The IGES arrays count knots from -degree, so that index 0 is the last knot of the opening
  // group. Four knots of degree 1 get the indices -1 to 2.
  Handle(TColStd_HArray1OfReal) aKnots = new TColStd_HArray1OfReal(-theDegree, theKnots.Length() - theDegree - 1);
  for (Standard_Integer i = theKnots.Lower(); i <= theKnots.Upper(); ++i)
    aKnots->SetValue(i - theKnots.Lower() - theDegree, theKnots(i));
  return aKnots;
}

Handle(IGESGeom_Direction) direction(const gp_Dir& theDir)
{
  Handle(IGESGeom_Direction) aDir = new IGESGeom_Direction;
  // A direction has no length to convert, so it is written without the unit.
  aDir->Init(theDir.XYZ());
  return aDir;
}

// The whole turns from theStart, the angle a generatrix written as a
// circular arc starts from on its circle, to the start a reader takes from
// the arc's points (in [0, 2 pi)); 0 for a generatrix of another kind.  The
// reader reads a generatrix as a curve in model space, through the arc's
// own matrix.
Standard_Real generatrixShift(const Handle(IGESData_IGESEntity)& theGeneratrix, const Standard_Real theStart)
{
  const Handle(IGESGeom_CircularArc) anArc = Handle(IGESGeom_CircularArc)::DownCast(theGeneratrix);
  if (anArc.IsNull())
    return 0.0;
  gp_Ax2        aFrame;
  Standard_Real aT1 = 0.0, aT2 = 0.0;
  // Gives the arc's frame and its two angles as a reader would compute them; aT1 is the one that
  // matters here.
  IGESConvGeom::CircularArcFromIGES(anArc, anArc->HasTransf(), 0.0, aFrame, aT1, aT2);
  // Rounding to whole turns drops the numerical noise between the two angles. A sphere's meridian
  // written from -pi/2 is read back from 3 pi/2: the difference is 2 pi, one turn, and 2 pi is
  // returned.
  return THE_2PI * std::round((aT1 - theStart) / THE_2PI);
}
} // namespace

//=================================================================================================

Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferSurface(const Handle(Geom_Surface)& theStart,
                                                                    const Standard_Real theUdeb,
                                                                    const Standard_Real theUfin,
                                                                    const Standard_Real theVdeb,
                                                                    const Standard_Real theVfin)
{
  // Overloads are chosen by the static type of the handle, so the narrowed handle has to be passed
  // on; passing theStart again would call this same method without end. A kind that none of the
  // casts accepts gives a null handle.
  if (theStart.IsNull())
    return nullptr;
  if (Handle(Geom_BoundedSurface) aBounded = Handle(Geom_BoundedSurface)::DownCast(theStart))
    return TransferSurface(aBounded, theUdeb, theUfin, theVdeb, theVfin);
  if (Handle(Geom_ElementarySurface) anElementary = Handle(Geom_ElementarySurface)::DownCast(theStart))
    return TransferSurface(anElementary, theUdeb, theUfin, theVdeb, theVfin);
  if (Handle(Geom_SweptSurface) aSwept = Handle(Geom_SweptSurface)::DownCast(theStart))
    return TransferSurface(aSwept, theUdeb, theUfin, theVdeb, theVfin);
  if (Handle(Geom_OffsetSurface) anOffset = Handle(Geom_OffsetSurface)::DownCast(theStart))
    return TransferSurface(anOffset, theUdeb, theUfin, theVdeb, theVfin);
  return nullptr;
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferSurface(const Handle(Geom_BoundedSurface)& theStart,
                                                                    const Standard_Real theUdeb,
                                                                    const Standard_Real theUfin,
                                                                    const Standard_Real theVdeb,
                                                                    const Standard_Real theVfin)
{
  if (theStart.IsNull())
    return nullptr;
  if (Handle(Geom_BSplineSurface) aBSpline = Handle(Geom_BSplineSurface)::DownCast(theStart))
    return TransferSurface(aBSpline, theUdeb, theUfin, theVdeb, theVfin);
  if (Handle(Geom_BezierSurface) aBezier = Handle(Geom_BezierSurface)::DownCast(theStart))
    return TransferSurface(aBezier, theUdeb, theUfin, theVdeb, theVfin);
  if (Handle(Geom_RectangularTrimmedSurface) aTrimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(theStart))
    return TransferSurface(aTrimmed, theUdeb, theUfin, theVdeb, theVfin);
  return nullptr;
}

// Writes the surface in its non-periodic form, over the asked range brought into the surface's own
// bounds. The periodic flags are carried separately, because the working copy loses its
// periodicity before the poles are read.
Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferSurface(const Handle(Geom_BSplineSurface)& theStart,
                                                                    const Standard_Real theUdeb,
                                                                    const Standard_Real theUfin,
                                                                    const Standard_Real theVdeb,
                                                                    const Standard_Real theVfin)
{
  resetMeasures();
  if (theStart.IsNull())
    return nullptr;
  const Standard_Real         eps   = Precision::PConfusion();
  // The copy is needed because the calls below that remove periodicity change the surface in
  // place, and theStart belongs to the caller.
  Handle(Geom_BSplineSurface) aWork = Handle(Geom_BSplineSurface)::DownCast(theStart->Copy());
  Standard_Boolean            isPeriodicU = theStart->IsUPeriodic(), isPeriodicV = theStart->IsVPeriodic();
  Standard_Real               aUMin, aUMax, aVMin, aVMax;
  aWork->Bounds(aUMin, aUMax, aVMin, aVMax);

  Standard_Real       aU1 = theUdeb, aU2 = theUfin, aV1 = theVdeb, aV2 = theVfin;
  const Standard_Real aShiftU = adjustRange(isPeriodicU, aUMin, aUMax, aU1, aU2);
  const Standard_Real aShiftV = adjustRange(isPeriodicV, aVMin, aVMax, aV1, aV2);

  // A cut is considered for a periodic surface alone, and for a range wider than the parametric
  // tolerance in both directions, since a range without width leaves nothing to cut out.
  if ((isPeriodicU || isPeriodicV) && std::abs(aU2 - aU1) > eps && std::abs(aV2 - aV1) > eps)
  {
    // The range runs past the seam when its two ends need different shifts to come into the first
    // period. With the period [0, 1] and the range [0.75, 1.5], the start needs 0 and the end -1,
    // so it crosses; [0.2, 0.9] needs 0 twice and does not. The end is taken as asked, not from
    // aU2, because aShiftU was also measured on the asked value.
    const Standard_Boolean isCrossingU =
      isPeriodicU && std::abs(aShiftU - ShapeAnalysis::AdjustToPeriod(theUfin, aUMin, aUMax)) > eps;
    const Standard_Boolean isCrossingV =
      isPeriodicV && std::abs(aShiftV - ShapeAnalysis::AdjustToPeriod(theVfin, aVMin, aVMax)) > eps;
    if (isCrossingU || isCrossingV)
    {
      // A failure of the kernel is absorbed here, and the surface is then written uncut. The flags
      // and aWork are changed after CheckAndSegment has succeeded, so a failed cut leaves them as
      // they were.
      try
      {
        // Cutting works on a second copy, since a cut that fails halfway may already have altered
        // its surface, and aWork must stay whole for that case.
        Handle(Geom_BSplineSurface) aPiece = Handle(Geom_BSplineSurface)::DownCast(theStart->Copy());
        aPiece->CheckAndSegment(aU1, aU2, aV1, aV2);
        // A piece shorter than the period no longer closes on itself and loses the flag: a width
        // of 0.75 in a period of 1 is such a piece. A full turn begun elsewhere, such as [0.3,
        // 1.3], keeps it. Both directions are tested even if one of them crosses, because the cut
        // applies to both.
        if ((aUMax - aUMin) - (aU2 - aU1) > eps)
          isPeriodicU = Standard_False;
        if ((aVMax - aVMin) - (aV2 - aV1) > eps)
          isPeriodicV = Standard_False;
        aWork = aPiece;
      }
      catch (const Standard_Failure&)
      {
      }
    }
  }
  // The IGES entity wants a complete knot sequence of poles + degree + 1 values, which a periodic
  // surface does not hold directly. Removing periodicity adds poles and knots, so the degrees and
  // counts below must be read after this step.
  if (aWork->IsUPeriodic())
    aWork->SetUNotPeriodic();
  if (aWork->IsVPeriodic())
    aWork->SetVNotPeriodic();

  const Standard_Integer aDU = aWork->UDegree(), aDV = aWork->VDegree();
  const Standard_Integer aNU = aWork->NbUPoles(), aNV = aWork->NbVPoles();
  const Standard_Integer anIndexU = aNU - 1, anIndexV = aNV - 1;
  // A surface rational in neither direction has equal weights throughout. Equal weights cancel
  // out, so they can be written as 1 below without changing the shape.
  const Standard_Boolean isPolynomial = !aWork->IsURational() && !aWork->IsVRational();

  // These arrays repeat a knot as often as its multiplicity. Their size must match poles + degree
  // + 1 exactly: 4 poles of degree 3 take 8 values.
  TColStd_Array1OfReal aUSeq(1, aNU + aDU + 1), aVSeq(1, aNV + aDV + 1);
  aWork->UKnotSequence(aUSeq);
  aWork->VKnotSequence(aVSeq);

  Handle(TColStd_HArray2OfReal) aWeights = new TColStd_HArray2OfReal(0, anIndexU, 0, anIndexV);
  Handle(TColgp_HArray2OfXYZ)   aPoles   = new TColgp_HArray2OfXYZ(0, anIndexU, 0, anIndexV);
  for (Standard_Integer i = 0; i <= anIndexU; ++i)
    for (Standard_Integer j = 0; j <= anIndexV; ++j)
    {
      // The IGES arrays start at 0 and the Geom ones at 1, hence the + 1 on both indices.
      aWeights->SetValue(i, j, isPolynomial ? 1.0 : aWork->Weight(i + 1, j + 1));
      aPoles->SetValue(i, j, aWork->Pole(i + 1, j + 1).XYZ() / GetUnit());
    }

  Handle(IGESGeom_BSplineSurface) aSurface = new IGESGeom_BSplineSurface;
  // The closed flags describe the surface as it is now, after a possible cut, whereas the periodic
  // flags were taken from theStart and cleared for a shortened piece. The last four values are the
  // adjusted range, not the asked one, so that they agree with the knots.
  aSurface->Init(anIndexU, anIndexV, aDU, aDV, aWork->IsUClosed(), aWork->IsVClosed(), isPolynomial, isPeriodicU,
                 isPeriodicV, flatKnots(aUSeq, aDU), flatKnots(aVSeq, aDV), aWeights, aPoles, aU1, aU2, aV1, aV2);
  return aSurface;
}

// The asked bounds are left unnamed because they play no part: the whole patch is written.
Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferSurface(const Handle(Geom_BezierSurface)& theStart,
                                                                    const Standard_Real,
                                                                    const Standard_Real,
                                                                    const Standard_Real,
                                                                    const Standard_Real)
{
  if (theStart.IsNull())
    return nullptr;
  Handle(Geom_BSplineSurface) aBSpline = GeomConvert::SurfaceToBSplineSurface(theStart);
  Standard_Real               aU1, aU2, aV1, aV2;
  // The converted surface supplies its own full range, so the B-spline overload has nothing to
  // clamp or cut.
  aBSpline->Bounds(aU1, aU2, aV1, aV2);
  return TransferSurface(aBSpline, aU1, aU2, aV1, aV2);
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferSurface(
  const Handle(Geom_RectangularTrimmedSurface)& theStart, const Standard_Real theUdeb, const Standard_Real theUfin,
  const Standard_Real theVdeb, const Standard_Real theVfin)
{
  if (theStart.IsNull())
    return nullptr;
  const Handle(Geom_Surface)& aBasis = theStart->BasisSurface();
  // One level of trimming is removed. A basis that is itself trimmed gives a null handle here
  // instead of a further descent.
  if (aBasis->IsKind(STANDARD_TYPE(Geom_RectangularTrimmedSurface)))
    return nullptr;
  // The asked bounds go on to the basis; those of the trimmed surface are not consulted, so a
  // caller who wants them has to pass them.
  return TransferSurface(aBasis, theUdeb, theUfin, theVdeb, theVfin);
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferSurface(const Handle(Geom_ElementarySurface)& theStart,
                                                                    const Standard_Real theUdeb,
                                                                    const Standard_Real theUfin,
                                                                    const Standard_Real theVdeb,
                                                                    const Standard_Real theVfin)
{
  if (theStart.IsNull())
    return nullptr;
  // For a plane myBRepMode alone decides, while the other kinds below need myAnalyticMode as well.
  // With myBRepMode set and myAnalyticMode not, a plane is thus a solid plane surface and a
  // cylinder a surface of revolution.
  if (Handle(Geom_Plane) aPlane = Handle(Geom_Plane)::DownCast(theStart))
    return myBRepMode ? TransferPlaneSurface(aPlane, theUdeb, theUfin, theVdeb, theVfin)
                      : TransferSurface(aPlane, theUdeb, theUfin, theVdeb, theVfin);
  const Standard_Boolean isAnalytic = myBRepMode && myAnalyticMode;
  if (Handle(Geom_CylindricalSurface) aCylinder = Handle(Geom_CylindricalSurface)::DownCast(theStart))
    return isAnalytic ? TransferCylindricalSurface(aCylinder, theUdeb, theUfin, theVdeb, theVfin)
                      : TransferSurface(aCylinder, theUdeb, theUfin, theVdeb, theVfin);
  if (Handle(Geom_ConicalSurface) aCone = Handle(Geom_ConicalSurface)::DownCast(theStart))
    return isAnalytic ? TransferConicalSurface(aCone, theUdeb, theUfin, theVdeb, theVfin)
                      : TransferSurface(aCone, theUdeb, theUfin, theVdeb, theVfin);
  if (Handle(Geom_SphericalSurface) aSphere = Handle(Geom_SphericalSurface)::DownCast(theStart))
    return isAnalytic ? TransferSphericalSurface(aSphere, theUdeb, theUfin, theVdeb, theVfin)
                      : TransferSurface(aSphere, theUdeb, theUfin, theVdeb, theVfin);
  if (Handle(Geom_ToroidalSurface) aTorus = Handle(Geom_ToroidalSurface)::DownCast(theStart))
    return isAnalytic ? TransferToroidalSurface(aTorus, theUdeb, theUfin, theVdeb, theVfin)
                      : TransferSurface(aTorus, theUdeb, theUfin, theVdeb, theVfin);
  return nullptr;
}

// Gives an unbounded plane entity or a bilinear B-spline patch, depending on a static parameter
// that is read at each call, so a change of it takes effect at once.
Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferSurface(const Handle(Geom_Plane)& theStart,
                                                                    const Standard_Real theUdeb,
                                                                    const Standard_Real theUfin,
                                                                    const Standard_Real theVdeb,
                                                                    const Standard_Real theVfin)
{
  resetMeasures();
  if (theStart.IsNull())
    return nullptr;
  const Standard_Real aUnit = GetUnit();
  if (Interface_Static::IVal("write.iges.plane.mode") == 0)
  {
    Standard_Real aA, aB, aC, aD;
    theStart->Coefficients(aA, aB, aC, aD);
    Handle(IGESGeom_Plane) aPlane = new IGESGeom_Plane;
    // gp writes a plane as Ax + By + Cz + D = 0 and IGES as Ax + By + Cz = D, hence the minus
    // sign. For z = 5 in a unit of 10, gp gives C = 1 and D = -5, and 0.5 is written. The normal
    // (A, B, C) is left unscaled, and the null handle says that no curve bounds the plane.
    aPlane->Init(aA, aB, aC, -aD / aUnit, nullptr, theStart->Location().XYZ() / aUnit, 0.0);
    return aPlane;
  }

  // A degree-1 patch over the bounds; unbounded sides stop at the
  // conventional infinity.
  Standard_Real aU1 = theUdeb, aU2 = theUfin, aV1 = theVdeb, aV2 = theVfin;
  // This has to come before the corners are evaluated, as the same values serve for the poles, the
  // knots and the range of the patch.
  clampInfinite(aU1, aU2);
  clampInfinite(aV1, aV2);
  Handle(TColgp_HArray2OfXYZ) aPoles = new TColgp_HArray2OfXYZ(0, 1, 0, 1);
  // The first index follows U and the second V. A plane is linear in both parameters, so four
  // corners with the knots below reproduce it exactly and keep its parameters: the middle of the
  // range falls on the middle of the patch.
  aPoles->SetValue(0, 0, theStart->Value(aU1, aV1).XYZ() / aUnit);
  aPoles->SetValue(0, 1, theStart->Value(aU1, aV2).XYZ() / aUnit);
  aPoles->SetValue(1, 0, theStart->Value(aU2, aV1).XYZ() / aUnit);
  aPoles->SetValue(1, 1, theStart->Value(aU2, aV2).XYZ() / aUnit);
  Handle(TColStd_HArray1OfReal) aUKnots = new TColStd_HArray1OfReal(-1, 2);
  Handle(TColStd_HArray1OfReal) aVKnots = new TColStd_HArray1OfReal(-1, 2);
  for (Standard_Integer i = -1; i <= 2; ++i)
  {
    // Each end is doubled, as degree 1 requires at a clamped end. For a U range of [0, 10] the
    // indices -1, 0, 1, 2 hold 0, 0, 10, 10.
    aUKnots->SetValue(i, i <= 0 ? aU1 : aU2);
    aVKnots->SetValue(i, i <= 0 ? aV1 : aV2);
  }
  Handle(TColStd_HArray2OfReal) aWeights = new TColStd_HArray2OfReal(0, 1, 0, 1, 1.0);
  Handle(IGESGeom_BSplineSurface) aSurface = new IGESGeom_BSplineSurface;
  // The flags say: open in U and V, polynomial, periodic in neither direction.
  aSurface->Init(1, 1, 1, 1, Standard_False, Standard_False, Standard_True, Standard_False, Standard_False, aUKnots,
                 aVKnots, aWeights, aPoles, aU1, aU2, aV1, aV2);
  return aSurface;
}

// Common end of the cylinder, cone, sphere and torus overloads. theGeneratrix must be given in the
// surface's local frame, with Z as the axis and the meridian of U = 0 in the XZ plane; thePosition
// then moves the whole entity into place. V is expected to be clamped by the caller, because theV1
// and theV2 go straight to the curve translator.
Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::revolution(const Handle(Geom_Curve)& theGeneratrix,
                                                               const gp_Ax3& thePosition, const Standard_Real theU1,
                                                               const Standard_Real theU2, const Standard_Real theV1,
                                                               const Standard_Real theV2)
{
  // Built from this object, the tool takes over its model and unit, so the meridian is scaled like
  // the rest.
  GeomToIGES_GeomCurve        aCurveTool(*this);
  Handle(IGESData_IGESEntity) aGeneratrix = aCurveTool.TransferCurve(theGeneratrix, theV1, theV2);
  // Measured on the entity just made, since whether it became a circular arc is known only now. A
  // line leaves 0.
  myGeneratrixShift                       = generatrixShift(aGeneratrix, theV1);

  Handle(IGESGeom_Line) anAxis = new IGESGeom_Line;
  // The axis runs from (0, 0, 1) down to the origin, against the surface's own Z. That reversal is
  // paired with the reversed angles below, and neither can be changed alone.
  anAxis->Init(gp_XYZ(0.0, 0.0, 1.0), gp_XYZ(0.0, 0.0, 0.0));
  Handle(IGESGeom_SurfaceOfRevolution) aSurface = new IGESGeom_SurfaceOfRevolution;
  // A turn by 2 pi - u about -Z ends where a turn by u about +Z does. Since this mapping reverses
  // the order, the two ends are swapped to keep the start below the end: U in [0, pi/2] is written
  // as [3 pi/2, 2 pi].
  aSurface->Init(anAxis, aGeneratrix, THE_2PI - theU2, THE_2PI - theU1);

  IGESConvGeom_GeomBuilder aBuilder;
  aBuilder.SetPosition(thePosition);
  // The matrix is left out when the local frame is already the absolute one. Otherwise its
  // translation is a length, which is why the unit is passed.
  if (!aBuilder.IsIdentity())
    aSurface->InitTransf(aBuilder.MakeTransformation(GetUnit()));
  return aSurface;
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferSurface(const Handle(Geom_CylindricalSurface)& theStart,
                                                                    const Standard_Real theUdeb,
                                                                    const Standard_Real theUfin,
                                                                    const Standard_Real theVdeb,
                                                                    const Standard_Real theVfin)
{
  resetMeasures();
  if (theStart.IsNull())
    return nullptr;
  Standard_Real aV1 = theVdeb, aV2 = theVfin;
  // Done before the line is evaluated, so that an unbounded cylinder still yields finite points
  // and a finite length.
  clampInfinite(aV1, aV2);
  // The line stands at the radius on the X axis and runs along Z, so its parameter is V itself and
  // its points are those of the cylinder at U = 0.
  Handle(Geom_Line) aLine = new Geom_Line(gp_Pnt(theStart->Radius(), 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0));
  // Kept in the system's length unit, not in the file's: V in [2, 12] gives 10 whatever the unit
  // is.
  myLength                = aLine->Value(aV1).Distance(aLine->Value(aV2));
  return revolution(aLine, theStart->Position(), theUdeb, theUfin, aV1, aV2);
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferSurface(const Handle(Geom_ConicalSurface)& theStart,
                                                                    const Standard_Real theUdeb,
                                                                    const Standard_Real theUfin,
                                                                    const Standard_Real theVdeb,
                                                                    const Standard_Real theVfin)
{
  resetMeasures();
  if (theStart.IsNull())
    return nullptr;
  Standard_Real aV1 = theVdeb, aV2 = theVfin;
  clampInfinite(aV1, aV2);
  const Standard_Real aSemiAngle = theStart->SemiAngle();
  // V on a cone is measured along the slant, and the point at U = 0 is (R + V sin a, 0, V cos a),
  // which is this line. With R = 10, a = 30 degrees and V = 4 it is (12, 0, 3.46).
  Handle(Geom_Line)   aLine      = new Geom_Line(gp_Pnt(theStart->RefRadius(), 0.0, 0.0),
                                          gp_Dir(std::sin(aSemiAngle), 0.0, std::cos(aSemiAngle)));
  // The direction has unit length, so this is the slant length between the two bounds and not the
  // height. Like the cylinder's, it is in the system's unit.
  myLength = aLine->Value(aV1).Distance(aLine->Value(aV2));
  return revolution(aLine, theStart->Position(), theUdeb, theUfin, aV1, aV2);
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferSurface(const Handle(Geom_SphericalSurface)& theStart,
                                                                    const Standard_Real theUdeb,
                                                                    const Standard_Real theUfin,
                                                                    const Standard_Real theVdeb,
                                                                    const Standard_Real theVfin)
{
  resetMeasures();
  if (theStart.IsNull())
    return nullptr;
  // The meridian from pole to pole at most, as a revolution's meridian that
  // is not periodic: a face's curves may bulge a little past a pole, and a
  // meridian written past it is read back over another range.
  Standard_Real aV1 = theVdeb, aV2 = theVfin;
  const double  aPole = 0.25 * THE_2PI;
  // The bound moves only if the range really contains the pole: [-1.6, 1] becomes [-pi/2, 1],
  // while a range lying wholly on the far side of a pole is left alone, since clamping one end
  // would turn it round.
  if (aV1 < -aPole && aV2 > -aPole)
    aV1 = -aPole;
  if (aV2 > aPole && aV1 < aPole)
    aV2 = aPole;
  // With its normal along -Y and its X axis along X, the circle has its own Y axis along +Z. Angle
  // V therefore gives (R cos V, 0, R sin V), so the circle's parameter is the latitude and pi/2 is
  // the upper pole.
  const gp_Ax2        aFrame(gp::Origin(), gp::DY().Reversed(), gp::DX());
  Handle(Geom_Circle) aCircle = new Geom_Circle(aFrame, theStart->Radius());
  return revolution(aCircle, theStart->Position(), theUdeb, theUfin, aV1, aV2);
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferSurface(const Handle(Geom_ToroidalSurface)& theStart,
                                                                    const Standard_Real theUdeb,
                                                                    const Standard_Real theUfin,
                                                                    const Standard_Real theVdeb,
                                                                    const Standard_Real theVfin)
{
  // V is not clamped for a torus as it is for a sphere: the meridian is a complete circle with no
  // pole to stop at.
  resetMeasures();
  if (theStart.IsNull())
    return nullptr;
  // The same orientation as the sphere's meridian, moved out by the major radius. V = 0 is the
  // outermost point and V = pi/2 the top, at (MajorRadius, 0, MinorRadius).
  const gp_Ax2        aFrame(gp_Pnt(theStart->MajorRadius(), 0.0, 0.0), gp::DY().Reversed(), gp::DX());
  Handle(Geom_Circle) aCircle = new Geom_Circle(aFrame, theStart->MinorRadius());
  return revolution(aCircle, theStart->Position(), theUdeb, theUfin, theVdeb, theVfin);
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferSurface(const Handle(Geom_SweptSurface)& theStart,
                                                                    const Standard_Real theUdeb,
                                                                    const Standard_Real theUfin,
                                                                    const Standard_Real theVdeb,
                                                                    const Standard_Real theVfin)
{
  if (theStart.IsNull())
    return nullptr;
  // The two swept kinds are built quite differently: an extrusion as a tabulated cylinder, a
  // revolution about its own axis.
  if (Handle(Geom_SurfaceOfLinearExtrusion) anExtrusion = Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(theStart))
    return TransferSurface(anExtrusion, theUdeb, theUfin, theVdeb, theVfin);
  if (Handle(Geom_SurfaceOfRevolution) aRevolution = Handle(Geom_SurfaceOfRevolution)::DownCast(theStart))
    return TransferSurface(aRevolution, theUdeb, theUfin, theVdeb, theVfin);
  return nullptr;
}

// A tabulated cylinder consists of a directrix and the end point of the generatrix that leaves the
// directrix's start. The V range is thus expressed by position: the directrix is moved to V1, and
// the end point lies at V2.
Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferSurface(
  const Handle(Geom_SurfaceOfLinearExtrusion)& theStart, const Standard_Real theUdeb, const Standard_Real theUfin,
  const Standard_Real theVdeb, const Standard_Real theVfin)
{
  resetMeasures();
  if (theStart.IsNull())
    return nullptr;
  Standard_Real aV1 = theVdeb, aV2 = theVfin;
  clampInfinite(aV1, aV2);
  Standard_Real aU1, aU2, aVMin, aVMax;
  // In U the surface's own bounds are used, so the directrix is written whole even when a smaller
  // part was asked for.
  theStart->Bounds(aU1, aU2, aVMin, aVMax);
  // An unbounded basis curve is written over the asked bounds instead.
  if (Precision::IsInfinite(aU1))
    aU1 = theUdeb;
  if (Precision::IsInfinite(aU2))
    aU2 = theUfin;

  // Taken at aU1 because the generatrix begins at the directrix's first point; a point from
  // another U would slant the surface.
  const gp_Pnt       anEnd       = theStart->Value(aU1, aV2);
  Handle(Geom_Curve) aDirectrix = theStart->BasisCurve();
  // For V in [2, 7] the basis is moved by 2 along the direction, and with the end point at 7 the
  // generatrix has length 5. Translated() returns a moved copy, so the basis curve of theStart
  // stays where it is. A V1 of practically 0 needs no move.
  if (std::abs(aV1) > Precision::Confusion())
    aDirectrix = Handle(Geom_Curve)::DownCast(
      aDirectrix->Translated(theStart->Value(aU1, 0.0), theStart->Value(aU1, aV1)));
  GeomToIGES_GeomCurve aCurveTool(*this);
  Handle(IGESGeom_TabulatedCylinder) aSurface = new IGESGeom_TabulatedCylinder;
  aSurface->Init(aCurveTool.TransferCurve(aDirectrix, aU1, aU2), anEnd.XYZ() / GetUnit());
  return aSurface;
}

namespace
{
// theCurve over [theFirst, theLast] as a polyline (copious data, form 12),
// where a reader makes of that polyline the curve itself: a B-spline of
// degree 1, not rational, over its whole range, every inner knot simple and
// every knot the length of the polygon up to its pole (from 0).  Null for
// any other curve.
Handle(IGESData_IGESEntity) chordPolyline(const Handle(Geom_Curve)& theCurve, const Standard_Real theFirst,
                                          const Standard_Real theLast, const Standard_Real theUnit)
{
  // Trimming does not change the parameters of the curve beneath, so the range can be compared
  // directly with that of the innermost curve.
  Handle(Geom_Curve) aBasis = theCurve;
  while (Handle(Geom_TrimmedCurve) aTrimmed = Handle(Geom_TrimmedCurve)::DownCast(aBasis))
    aBasis = aTrimmed->BasisCurve();
  const Handle(Geom_BSplineCurve) aBSpline = Handle(Geom_BSplineCurve)::DownCast(aBasis);
  // With two poles the curve is a single segment and is left to the curve translator. The first
  // parameter must be 0 because the polygon's length is counted from there, and the asked range
  // must cover the whole curve because a polyline has no range of its own.
  if (aBSpline.IsNull() || aBSpline->Degree() != 1 || aBSpline->IsRational() || aBSpline->IsPeriodic()
      || aBSpline->NbPoles() < 3 || std::abs(aBSpline->FirstParameter()) > Precision::PConfusion()
      || std::abs(theFirst - aBSpline->FirstParameter()) > Precision::PConfusion()
      || std::abs(theLast - aBSpline->LastParameter()) > Precision::PConfusion())
    return nullptr;
  // Relative to the total length for long polygons, absolute below a length of 1: a last parameter
  // of 500 allows 5e-10.
  const Standard_Real anEps = 1.0e-12 * std::max(1.0, aBSpline->LastParameter());
  for (Standard_Integer i = 2; i <= aBSpline->NbKnots(); ++i)
  {
    // In a clamped curve of degree 1 with simple inner knots, knot i belongs to pole i, which lets
    // one index serve both. The poles (0, 0, 0), (3, 4, 0), (3, 4, 2) go with the knots 0, 5, 7.
    const Standard_Real aChord = aBSpline->Pole(i).Distance(aBSpline->Pole(i - 1));
    // The last knot is excused from the multiplicity test, as the clamped end of a degree-1 curve
    // is double. Written as a negated comparison, the chord test turns down a NaN along with poles
    // that coincide.
    if ((i < aBSpline->NbKnots() && aBSpline->Multiplicity(i) != 1) || !(aChord > Precision::Confusion())
        || std::abs(aBSpline->Knot(i) - aBSpline->Knot(i - 1) - aChord) > anEps)
      return nullptr;
  }
  IGESConvGeom_GeomBuilder aBuilder;
  for (Standard_Integer i = 1; i <= aBSpline->NbPoles(); ++i)
    aBuilder.AddXYZ(aBSpline->Pole(i).XYZ() / theUnit);
  // The 2 asks for XYZ triples, and the flag makes them a connected polyline, not loose points.
  return aBuilder.MakeCopiousData(2, Standard_True);
}
} // namespace

// Works in model space, unlike revolution(): meridian and axis keep their real place, so the
// entity needs no transformation matrix.
Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferSurface(const Handle(Geom_SurfaceOfRevolution)& theStart,
                                                                    const Standard_Real theUdeb,
                                                                    const Standard_Real theUfin,
                                                                    const Standard_Real theVdeb,
                                                                    const Standard_Real theVfin)
{
  resetMeasures();
  if (theStart.IsNull())
    return nullptr;
  Standard_Real aV1 = theVdeb, aV2 = theVfin;
  clampInfinite(aV1, aV2);
  // Never past the meridian's own range where V is not periodic: a face's
  // curves may bulge a little beyond it, and a meridian written over the
  // wider range (an arc from an angle a little below its own start) is
  // read back over another period.
  if (!theStart->IsVPeriodic())
  {
    Standard_Real aU0, aU1, aVMin, aVMax;
    theStart->Bounds(aU0, aU1, aVMin, aVMax);
    // As for the sphere's poles, a bound moves only if the range contains the limit. With a
    // meridian on [0, 3], an asked [-0.01, 2] becomes [0, 2].
    if (!Precision::IsInfinite(aVMin) && aV1 < aVMin && aV2 > aVMin)
      aV1 = aVMin;
    if (!Precision::IsInfinite(aVMax) && aV2 > aVMax && aV1 < aVMax)
      aV2 = aVMax;
  }
  const Handle(Geom_Curve)&   aBasis = theStart->BasisCurve();
  GeomToIGES_GeomCurve        aCurveTool(*this);
  // A polygon generatrix goes as the polyline it was read from, lighter.
  Handle(IGESData_IGESEntity) aGeneratrix = chordPolyline(aBasis, aV1, aV2, GetUnit());
  // The fallback for every meridian that is not such a polygon.
  if (aGeneratrix.IsNull())
    aGeneratrix = aCurveTool.TransferCurve(aBasis, aV1, aV2);
  // A polyline is no circular arc, so it gives 0 here just as a line does.
  myGeneratrixShift = generatrixShift(aGeneratrix, aV1);

  Handle(Geom_Curve) aCurve = aBasis;
  while (Handle(Geom_TrimmedCurve) aTrimmed = Handle(Geom_TrimmedCurve)::DownCast(aCurve))
    aCurve = aTrimmed->BasisCurve();
  // The length is worked out for a straight meridian, however often it is trimmed; for the other
  // kinds this method assigns nothing to myLength. It is in the system's unit.
  if (Handle(Geom_Line) aLine = Handle(Geom_Line)::DownCast(aCurve))
    myLength = aLine->Value(aV1).Distance(aLine->Value(aV2));

  const gp_Ax1          anAx = theStart->Axis();
  const gp_XYZ          aLoc = anAx.Location().XYZ(), aDir = anAx.Direction().XYZ();
  Handle(IGESGeom_Line) anAxis = new IGESGeom_Line;
  // The second point lies one unit vector behind the location, so the written axis opposes the
  // surface's own, as in revolution(). Both points are divided by the unit, which leaves the
  // direction unchanged.
  anAxis->Init(aLoc / GetUnit(), (aLoc - aDir) / GetUnit());
  Handle(IGESGeom_SurfaceOfRevolution) aSurface = new IGESGeom_SurfaceOfRevolution;
  // The mirrored and swapped angles that go with the reversed axis: U in [0, pi] is written as
  // [pi, 2 pi].
  aSurface->Init(anAxis, aGeneratrix, THE_2PI - theUfin, THE_2PI - theUdeb);
  return aSurface;
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferSurface(const Handle(Geom_OffsetSurface)& theStart,
                                                                    const Standard_Real theUdeb,
                                                                    const Standard_Real theUfin,
                                                                    const Standard_Real theVdeb,
                                                                    const Standard_Real theVfin)
{
  if (theStart.IsNull())
    return nullptr;
  const Handle(Geom_Surface)& aBasis = theStart->BasisSurface();
  // The basis goes through the general overload and so may be of a kind handled anywhere above.
  // This method sets no measures itself: what the basis's translation leaves in myLength and
  // myGeneratrixShift stays.
  Handle(IGESData_IGESEntity) aBase  = TransferSurface(aBasis, theUdeb, theUfin, theVdeb, theVfin);
  Standard_Real               aUMin, aUMax, aVMin, aVMax;
  // The bounds of the surface, not the asked ones, fix where the normal is taken, so the indicator
  // does not depend on the part being written. For an unbounded plane the two infinities cancel
  // and the middle is 0.
  theStart->Bounds(aUMin, aUMax, aVMin, aVMax);
  // The basis's normal at the middle of the bounds; the zero vector, as a
  // reader takes a missing indicator, where the basis has no normal there
  // (an apex, a pinched patch).
  GeomLProp_SLProps aProps(aBasis, (aUMin + aUMax) / 2.0, (aVMin + aVMax) / 2.0, 1, Precision::Confusion());
  const gp_XYZ      anIndicator = aProps.IsNormalDefined() ? aProps.Normal().XYZ() / GetUnit() : gp_XYZ(0.0, 0.0, 0.0);
  Handle(IGESGeom_OffsetSurface) aSurface = new IGESGeom_OffsetSurface;
  // The distance is a length and keeps its sign, which together with the indicator tells the side
  // of the offset.
  aSurface->Init(anIndicator, theStart->Offset() / GetUnit(), aBase);
  return aSurface;
}

//=================================================================================================
// Solid surfaces: a location point, the axis and the reference direction
// of the surface's frame, and the radii.

namespace
{
// Gathers the three entities that the solid overloads below pass on. They are made anew at each
// call of solidFrame(), so two surfaces with the same frame do not share them.
struct SolidFrame
{
  Handle(IGESGeom_Point)     point;
  Handle(IGESGeom_Direction) axis;
  Handle(IGESGeom_Direction) refDir;
};

SolidFrame solidFrame(const GeomToIGES_GeomEntity& theTool, const gp_Pnt& theLocation, const gp_Dir& theAxis,
                      const gp_Dir& theRefDir)
{
  // The point tool copies theTool's unit and scales the location with it. Callers therefore pass
  // the location in system units and must not divide it beforehand.
  GeomToIGES_GeomPoint aPointTool(theTool);
  return {aPointTool.TransferPoint(Handle(Geom_CartesianPoint)(new Geom_CartesianPoint(theLocation))),
          direction(theAxis), direction(theRefDir)};
}
} // namespace

// The bounds are unnamed in this and the other solid overloads because these entities describe the
// complete surface; its limits have to come from elsewhere.
Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferPlaneSurface(const Handle(Geom_Plane)& theStart,
                                                                         const Standard_Real, const Standard_Real,
                                                                         const Standard_Real, const Standard_Real)
{
  resetMeasures();
  if (theStart.IsNull())
    return nullptr;
  const gp_Ax3&                  aPos   = theStart->Position();
  const SolidFrame               aFrame = solidFrame(*this, aPos.Location(), aPos.Direction(), aPos.XDirection());
  Handle(IGESSolid_PlaneSurface) aSurface = new IGESSolid_PlaneSurface;
  aSurface->Init(aFrame.point, aFrame.axis, aFrame.refDir);
  return aSurface;
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferCylindricalSurface(
  const Handle(Geom_CylindricalSurface)& theStart, const Standard_Real, const Standard_Real, const Standard_Real,
  const Standard_Real)
{
  resetMeasures();
  if (theStart.IsNull())
    return nullptr;
  const gp_Ax3&                        aPos   = theStart->Position();
  const SolidFrame                     aFrame = solidFrame(*this, aPos.Location(), aPos.Direction(), aPos.XDirection());
  Handle(IGESSolid_CylindricalSurface) aSurface = new IGESSolid_CylindricalSurface;
  // The argument order differs between the solid entities: here the radius stands between the axis
  // and the reference direction, while the sphere takes its radius before the axis.
  aSurface->Init(aFrame.point, aFrame.axis, theStart->Radius() / GetUnit(), aFrame.refDir);
  return aSurface;
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferConicalSurface(const Handle(Geom_ConicalSurface)& theStart,
                                                                           const Standard_Real, const Standard_Real,
                                                                           const Standard_Real, const Standard_Real)
{
  resetMeasures();
  if (theStart.IsNull())
    return nullptr;
  const gp_Ax3& aPos       = theStart->Position();
  gp_Pnt        aLocation  = aPos.Location();
  gp_Dir        aRefDir    = aPos.XDirection();
  Standard_Real aSemiAngle = theStart->SemiAngle();
  const Standard_Real aRadius = theStart->RefRadius();
  // Take R = 10 and a = -30 degrees on a cone at z = 0. R / tan(a) is -17.32, so the apex lies at
  // z = 17.32, where the radius has shrunk to 0, and the mirrored location at z = 34.64.
  if (aSemiAngle < 0.0)
  {
    // The same cone seen from its apex's other side: the location mirrored
    // through the apex, where the radius is the same again.
    const gp_XYZ anApex = aLocation.XYZ() - aPos.Direction().XYZ() * (aRadius / std::tan(aSemiAngle));
    aLocation.SetXYZ(2.0 * anApex - aLocation.XYZ());
    // The cone widens along the axis beyond the apex, so from the new location the half angle
    // counts as positive and the axis can stay as it is.
    aSemiAngle = -aSemiAngle;
    // Past the apex the signed radius is -10, which puts the line of U = 0 on the opposite side.
    // Reversing the reference direction keeps U = 0 on the same line of the cone.
    aRefDir.Reverse();
  }
  const SolidFrame                 aFrame   = solidFrame(*this, aLocation, aPos.Direction(), aRefDir);
  Handle(IGESSolid_ConicalSurface) aSurface = new IGESSolid_ConicalSurface;
  // IGES holds this half angle in degrees, whereas Geom works in radians: 0.5236 is written as 30.
  // The radius needs no correction after the mirroring.
  aSurface->Init(aFrame.point, aFrame.axis, aRadius / GetUnit(), aSemiAngle * 180.0 / THE_PI, aFrame.refDir);
  return aSurface;
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferSphericalSurface(
  const Handle(Geom_SphericalSurface)& theStart, const Standard_Real, const Standard_Real, const Standard_Real,
  const Standard_Real)
{
  resetMeasures();
  if (theStart.IsNull())
    return nullptr;
  const gp_Ax3&                      aPos   = theStart->Position();
  const SolidFrame                   aFrame = solidFrame(*this, aPos.Location(), aPos.Direction(), aPos.XDirection());
  Handle(IGESSolid_SphericalSurface) aSurface = new IGESSolid_SphericalSurface;
  // The location serves as the sphere's centre; axis and reference direction fix where its
  // parameters start.
  aSurface->Init(aFrame.point, theStart->Radius() / GetUnit(), aFrame.axis, aFrame.refDir);
  return aSurface;
}

Handle(IGESData_IGESEntity) GeomToIGES_GeomSurface::TransferToroidalSurface(
  const Handle(Geom_ToroidalSurface)& theStart, const Standard_Real, const Standard_Real, const Standard_Real,
  const Standard_Real)
{
  resetMeasures();
  if (theStart.IsNull())
    return nullptr;
  const gp_Ax3&                     aPos   = theStart->Position();
  const SolidFrame                  aFrame = solidFrame(*this, aPos.Location(), aPos.Direction(), aPos.XDirection());
  Handle(IGESSolid_ToroidalSurface) aSurface = new IGESSolid_ToroidalSurface;
  // The major radius comes first, and both are lengths, so both are divided by the unit.
  aSurface->Init(aFrame.point, aFrame.axis, theStart->MajorRadius() / GetUnit(), theStart->MinorRadius() / GetUnit(),
                 aFrame.refDir);
  return aSurface;
}
