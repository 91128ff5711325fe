/*
 * Turns IGES surface entities into kernel surfaces along two routes that meet in the dispatcher.
 * The elementary kinds pass a check of point and axis, mostly a range check of their dimensions
 * too, and are then built on one coordinate frame. The B-spline route settles the knots of each
 * direction first, because their correction decides which poles and weights are read. It then
 * checks the knots, builds the surface, and only afterwards lowers inner knots and makes closed
 * directions periodic. Sizes are compared in file units throughout, since the dispatcher applies
 * the unit factor last.
 */
#include <IGESToBRep_BasicSurface.hxx>

#include <IGESConvGeom.hxx>
#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_Direction.hxx>
#include <IGESGeom_Point.hxx>
#include <IGESToBRep_SplineKnots.hxx>
#include <Precision.hxx>
#include <ShapeAlgo.hxx>
#include <ShapeConstruct_Curve.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <vector>

namespace
{
// Converts the cone's semi-angle from degrees to radians and gives its upper limit of a quarter
// turn.
const Standard_Real THE_PI = 3.14159265358979323846;

// The frame of an elementary surface: its location, its axis, and the
// reference direction as X direction when there is one.  A zero axis or a
// reference direction along the axis raises the kernel's construction
// error.
gp_Ax3 elementaryFrame(const Handle(IGESGeom_Point)& thePoint, const Handle(IGESGeom_Direction)& theAxis,
                       const Handle(IGESGeom_Direction)& theRefDir)
{
  // Point and axis are dereferenced without a test, so callers must have had them accepted by
  // hasFrame, or, as the sphere does, take another path when the axis is missing.
  const gp_Pnt aP = thePoint->Value();
  const gp_Dir aD(theAxis->Value());
  // Without a reference direction gp_Ax3 picks an X direction from the axis alone, so where the U
  // parameter starts is the kernel's choice.
  if (theRefDir.IsNull())
    return gp_Ax3(aP, aD);
  // The reference direction need not be perpendicular to the axis: gp_Ax3 keeps the axis and
  // projects the direction. Axis (0,0,1) with reference (1,0,1) gives X direction (1,0,0).
  return gp_Ax3(aP, aD, gp_Dir(theRefDir->Value()));
}

// The knots of one direction of a B-spline surface: distinct, clamped,
// with the pole indices to drop.
struct Direction
{
  // Knots and multiplicities run in parallel, one multiplicity for each distinct knot.
  std::vector<Standard_Real>    myKnots;
  std::vector<Standard_Integer> myMults, myDeletions;
  // Starts as the entity's pole count; the clamping takes it by reference, and the poles kept are
  // later compared with it.
  Standard_Integer              myNbPoles = 0;

  // Copies the 0-based vector into the 1-based array that the Geom constructors take. The caller
  // gets its own array, so later knot corrections leave this record as it was.
  TColStd_Array1OfReal Knots() const
  {
    TColStd_Array1OfReal anArr(1, static_cast<Standard_Integer>(myKnots.size()));
    for (Standard_Integer i = 1; i <= anArr.Upper(); ++i)
      anArr.SetValue(i, myKnots[i - 1]);
    return anArr;
  }
  TColStd_Array1OfInteger Mults() const
  {
    TColStd_Array1OfInteger anArr(1, static_cast<Standard_Integer>(myMults.size()));
    for (Standard_Integer i = 1; i <= anArr.Upper(); ++i)
      anArr.SetValue(i, myMults[i - 1]);
    return anArr;
  }
};

// The knot and weight check of a B-spline surface: a warning for each
// weight, walking row by row, after which the weights seen spread over more
// than 1000; a fail at the first decreasing knot (U before V); knots that
// pass are made strictly increasing.
Standard_Boolean checkKnotsAndWeights(IGESToBRep_CurveAndSurface& theTool, const Handle(IGESGeom_BSplineSurface)& theStart,
                                      TColStd_Array1OfReal& theUKnots, TColStd_Array1OfReal& theVKnots,
                                      const TColStd_Array2OfReal& theWeights)
{
  // A polynomial surface skips the weights altogether, which is why its caller can pass a 1 by 1
  // dummy.
  if (!theStart->IsPolynomial(Standard_False))
  {
    Standard_Real aMin = theWeights.Value(theWeights.LowerRow(), theWeights.LowerCol()), aMax = aMin;
    for (Standard_Integer i = theWeights.LowerRow(); i <= theWeights.UpperRow(); ++i)
      for (Standard_Integer j = theWeights.LowerCol(); j <= theWeights.UpperCol(); ++j)
      {
        aMin = std::min(aMin, theWeights.Value(i, j));
        aMax = std::max(aMax, theWeights.Value(i, j));
        // The spread is a difference, not a ratio: weights 1 and 1001 pass, 1 and 1002 warn.
        // Minimum and maximum are running values, so the weights 1, 2000, 3, 4 give three
        // warnings, from the second weight on.
        if (aMax - aMin > 1000.0)
          theTool.SendWarning(theStart, Message_Msg("IGES_1374"));
      }
  }
  // Equal neighbours pass here and are separated by FixKnots below. The order test has to come
  // first, so that only non-decreasing knots are ever corrected.
  for (const TColStd_Array1OfReal* aKnots : {&theUKnots, &theVKnots})
    for (Standard_Integer i = aKnots->Lower(); i < aKnots->Upper(); ++i)
      if (aKnots->Value(i) > aKnots->Value(i + 1))
      {
        theTool.SendFail(theStart, Message_Msg("IGES_1373"));
        return Standard_False;
      }
  // The Geom_BSplineSurface constructor raises an error on knots that do not strictly increase, so
  // both arrays are corrected in place before the caller builds the surface.
  ShapeConstruct_Curve::FixKnots(theUKnots);
  ShapeConstruct_Curve::FixKnots(theVKnots);
  return Standard_True;
}

// Lowers the inner knots of one direction, from the last one down: first
// to degree - 2, and only when that fails to degree - 1.  A target below 0
// counts as a failure.  Removing a knot never shifts the indices still to
// be visited.
template <class TheRemove>
void lowerInnerKnots(const Standard_Integer theFirst, const Standard_Integer theLast, const Standard_Integer theDegree,
                     const TheRemove& theRemove)
{
  // An inner knot of multiplicity m leaves continuity degree - m, so the first target asks for C2
  // and the second for C1. Degree 3 tries multiplicity 1, then 2. Degree 2 tries 0, which removes
  // the knot, then 1. Degree 1 goes straight to 0. When both attempts fail the knot stays as it
  // is. The end knots are left out because the kernel removes only inner knots of a non-periodic
  // surface.
  for (Standard_Integer i = theLast - 1; i >= theFirst + 1; --i)
    if (theDegree - 2 < 0 || !theRemove(i, theDegree - 2))
      theRemove(i, theDegree - 1);
}
} // namespace

IGESToBRep_BasicSurface::IGESToBRep_BasicSurface()
{
  SetModeTransfer(Standard_False);
}

// Unlike the default constructor, this one does not switch the transfer mode off; it stays as the
// base's copy leaves it.
IGESToBRep_BasicSurface::IGESToBRep_BasicSurface(const IGESToBRep_CurveAndSurface& theCS)
    : IGESToBRep_CurveAndSurface(theCS)
{}

IGESToBRep_BasicSurface::IGESToBRep_BasicSurface(const Standard_Real    theEps,
                                                 const Standard_Real    theEpsCoeff,
                                                 const Standard_Real    theEpsGeom,
                                                 const Standard_Boolean theModeTransfer,
                                                 const Standard_Boolean theModeApprox,
                                                 const Standard_Boolean theOptimized)
    : IGESToBRep_CurveAndSurface(theEps, theEpsCoeff, theEpsGeom, theModeTransfer, theModeApprox, theOptimized)
{}

Standard_Boolean IGESToBRep_BasicSurface::hasFrame(const Handle(IGESData_IGESEntity)& theStart,
                                                   const Handle(IGESGeom_Point)&      thePoint,
                                                   const Handle(IGESGeom_Direction)&  theAxis)
{
  // The point is tested first, so an entity lacking both point and axis records only the fail for
  // the point.
  if (thePoint.IsNull())
  {
    SendFail(theStart, Message_Msg("XSTEP_174").Arg(IGESData_ToolHelpers::ReferenceReason(thePoint)));
    return Standard_False;
  }
  if (theAxis.IsNull())
  {
    SendFail(theStart, Message_Msg("IGES_1280"));
    return Standard_False;
  }
  return Standard_True;
}

Handle(Geom_Surface) IGESToBRep_BasicSurface::TransferBasicSurface(const Handle(IGESData_IGESEntity)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  // Stays null when no branch below matches, which is how other kinds end without a message.
  Handle(Geom_Surface) aRes;
  try
  {
    if (theStart->IsKind(STANDARD_TYPE(IGESGeom_BSplineSurface)))
      aRes = TransferBSplineSurface(Handle(IGESGeom_BSplineSurface)::DownCast(theStart));
    else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_SplineSurface)))
      aRes = TransferSplineSurface(Handle(IGESGeom_SplineSurface)::DownCast(theStart));
    else if (theStart->IsKind(STANDARD_TYPE(IGESSolid_PlaneSurface)))
      aRes = TransferPlaneSurface(Handle(IGESSolid_PlaneSurface)::DownCast(theStart));
    else if (theStart->IsKind(STANDARD_TYPE(IGESSolid_CylindricalSurface)))
      aRes = TransferRigthCylindricalSurface(Handle(IGESSolid_CylindricalSurface)::DownCast(theStart));
    else if (theStart->IsKind(STANDARD_TYPE(IGESSolid_ConicalSurface)))
      aRes = TransferRigthConicalSurface(Handle(IGESSolid_ConicalSurface)::DownCast(theStart));
    else if (theStart->IsKind(STANDARD_TYPE(IGESSolid_SphericalSurface)))
      aRes = TransferSphericalSurface(Handle(IGESSolid_SphericalSurface)::DownCast(theStart));
    else if (theStart->IsKind(STANDARD_TYPE(IGESSolid_ToroidalSurface)))
      aRes = TransferToroidalSurface(Handle(IGESSolid_ToroidalSurface)::DownCast(theStart));
  }
  catch (const Standard_OutOfMemory&)
  {
    // This handler must stand before the next one: Standard_OutOfMemory derives from
    // Standard_Failure and would otherwise be absorbed as a null result.
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_Failure&)
  {
    aRes.Nullify();
  }
  // Scaling about the origin moves the surface as well as resizing it. With a factor of 25.4, a
  // cylinder of radius 2 located at (1,0,0) gets radius 50.8 and location (25.4,0,0). Calling an
  // individual operation directly leaves this step out.
  if (!aRes.IsNull())
    aRes->Scale(gp_Pnt(0.0, 0.0, 0.0), GetUnitFactor());
  return aRes;
}

Handle(Geom_Plane) IGESToBRep_BasicSurface::TransferPlaneSurface(const Handle(IGESSolid_PlaneSurface)& theStart)
{
  // The order matters: the null test must short-circuit before the entity's accessors are
  // evaluated as arguments of hasFrame.
  if (failOnNull(theStart) || !hasFrame(theStart, theStart->LocationPoint(), theStart->Normal()))
    return nullptr;
  return new Geom_Plane(elementaryFrame(theStart->LocationPoint(), theStart->Normal(), theStart->ReferenceDir()));
}

Handle(Geom_CylindricalSurface)
  IGESToBRep_BasicSurface::TransferRigthCylindricalSurface(const Handle(IGESSolid_CylindricalSurface)& theStart)
{
  if (failOnNull(theStart) || !hasFrame(theStart, theStart->LocationPoint(), theStart->Axis()))
    return nullptr;
  const Standard_Real aRadius = theStart->Radius();
  // The limit of 1e-7 applies to the radius as the file gives it, before any scaling, and also
  // turns away zero and negative radii.
  if (aRadius < Precision::Confusion())
    return nullptr;
  return new Geom_CylindricalSurface(
    elementaryFrame(theStart->LocationPoint(), theStart->Axis(), theStart->ReferenceDir()), aRadius);
}

Handle(Geom_ConicalSurface)
  IGESToBRep_BasicSurface::TransferRigthConicalSurface(const Handle(IGESSolid_ConicalSurface)& theStart)
{
  if (failOnNull(theStart) || !hasFrame(theStart, theStart->LocationPoint(), theStart->Axis()))
    return nullptr;
  // The entity gives degrees and Geom_ConicalSurface takes radians: 30 becomes about 0.5236.
  const Standard_Real anAngle = theStart->SemiAngle() / 180.0 * THE_PI;
  Standard_Real       aRadius = theStart->Radius();
  // A negative radius has to be refused here, before the next step, which would otherwise turn it
  // into 0. Negative angles fall under the lower limit.
  if (anAngle < Precision::Confusion() || anAngle > THE_PI / 2.0 || aRadius < 0.0)
    return nullptr;
  // Unlike the cylinder, a cone may have radius 0 at its location, which is then the apex. A tiny
  // radius such as 5e-8 is taken as exactly that case.
  if (aRadius < Precision::Confusion())
    aRadius = 0.0;
  return new Geom_ConicalSurface(
    elementaryFrame(theStart->LocationPoint(), theStart->Axis(), theStart->ReferenceDir()), anAngle, aRadius);
}

Handle(Geom_SphericalSurface)
  IGESToBRep_BasicSurface::TransferSphericalSurface(const Handle(IGESSolid_SphericalSurface)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  // An unparametrised sphere (form 0) has no axis of its own: its frame is
  // the one the format implies, axis Z and reference direction X.
  const Standard_Boolean isImplied = !theStart->IsParametrised() && theStart->Axis().IsNull();
  // An implied frame with a centre skips hasFrame, which would fail on the missing axis. Without a
  // centre hasFrame is still called, so that the fail gets recorded. A parametrised sphere without
  // an axis fails there too, while an unparametrised one that does have an axis is built on it.
  if ((!isImplied || theStart->Center().IsNull()) && !hasFrame(theStart, theStart->Center(), theStart->Axis()))
    return nullptr;
  const Standard_Real aRadius = theStart->Radius();
  if (aRadius < Precision::Confusion())
    return nullptr;
  if (isImplied)
    return new Geom_SphericalSurface(gp_Ax3(theStart->Center()->Value(), gp::DZ(), gp::DX()), aRadius);
  return new Geom_SphericalSurface(elementaryFrame(theStart->Center(), theStart->Axis(), theStart->ReferenceDir()),
                                   aRadius);
}

Handle(Geom_ToroidalSurface)
  IGESToBRep_BasicSurface::TransferToroidalSurface(const Handle(IGESSolid_ToroidalSurface)& theStart)
{
  if (failOnNull(theStart) || !hasFrame(theStart, theStart->Center(), theStart->Axis()))
    return nullptr;
  const Standard_Real aMajor = theStart->MajorRadius(), aMinor = theStart->MinorRadius();
  // Each radius is tested on its own. Their relation is not: major 1 with minor 2 goes on to the
  // constructor.
  if (aMajor < Precision::Confusion() || aMinor < Precision::Confusion())
    return nullptr;
  return new Geom_ToroidalSurface(elementaryFrame(theStart->Center(), theStart->Axis(), theStart->ReferenceDir()),
                                  aMajor, aMinor);
}

Handle(Geom_BSplineSurface)
  IGESToBRep_BasicSurface::TransferSplineSurface(const Handle(IGESGeom_SplineSurface)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  Handle(Geom_BSplineSurface) aRes;
  // The converter fills aRes and reports a status. Only 5 counts as a failure here; with any other
  // status the surface goes on to the continuity step.
  if (IGESConvGeom::SplineSurfaceFromIGES(theStart, GetEpsCoeff(), GetEpsGeom(), aRes) == 5)
  {
    SendFail(theStart, Message_Msg("IGES_1305"));
    return aRes;
  }
  IGESConvGeom::IncreaseSurfaceContinuity(aRes, GetEpsGeom(), GetContinuity());
  return aRes;
}

Handle(Geom_BSplineSurface)
  IGESToBRep_BasicSurface::TransferBSplineSurface(const Handle(IGESGeom_BSplineSurface)& theStart)
{
  if (failOnNull(theStart))
    return nullptr;
  // The degrees are checked before anything else because they set the first knot index and the
  // knot count expected below.
  const Standard_Integer aDU = theStart->DegreeU(), aDV = theStart->DegreeV();
  const Standard_Integer aMaxDegree = Geom_BSplineSurface::MaxDegree();
  if (aDU < 1 || aDU > aMaxDegree || aDV < 1 || aDV > aMaxDegree)
  {
    SendFail(theStart, Message_Msg("IGES_1310"));
    return nullptr;
  }
  // Poles are indexed from 0, so an upper index of 3 means 4 poles. A direction needs at least
  // two.
  const Standard_Integer aNU = theStart->UpperIndexU() + 1, aNV = theStart->UpperIndexV() + 1;
  if (aNU <= 1 || aNV <= 1)
  {
    SendFail(theStart, Message_Msg("IGES_1195"));
    return nullptr;
  }

  // Knots of both directions, with the corrections and their warnings.
  const auto aRead = [&](const Standard_Boolean theU, const Standard_Integer theDegree, const Standard_Integer theNb,
                         const char* theName) {
    // The entity's knot indices start at minus the degree: degree 3 with 4 poles has 8 knots,
    // indexed -3 to 4.
    Direction aDir;
    aDir.myNbPoles = theNb;
    IGESToBRep_SplineKnots::Distinct(
      -theDegree, theU ? theStart->NbKnotsU() : theStart->NbKnotsV(),
      [&](const Standard_Integer i) { return theU ? theStart->KnotU(i) : theStart->KnotV(i); }, Standard_True,
      aDir.myKnots, aDir.myMults);
    // Clamp runs once, in the loop's initialiser, and updates multiplicities, pole count and
    // deletions together. Its result is the number of warnings to send.
    for (Standard_Integer n = IGESToBRep_SplineKnots::Clamp(theDegree, aDir.myMults, aDir.myNbPoles, aDir.myDeletions);
         n > 0; --n)
      SendWarning(theStart, Message_Msg("IGES_1200").Arg(theName).Arg(theName).Arg(theName));
    // A clamped direction needs multiplicities adding up to poles + degree + 1, for example 4 + 3
    // + 1 = 8. The sum is taken after clamping, which changes both sides. A mismatch only warns
    // here; the surface constructor is what raises an error on it.
    Standard_Integer aSum = 0;
    for (const Standard_Integer aMult : aDir.myMults)
      aSum += aMult;
    if (aSum != aDir.myNbPoles + theDegree + 1)
      SendWarning(theStart, Message_Msg("IGES_1210").Arg(theName).Arg(theName));
    return aDir;
  };
  const Direction aU = aRead(Standard_True, aDU, aNU, "U");
  const Direction aV = aRead(Standard_False, aDV, aNV, "V");

  // The poles and weights kept: all of them, or those at the remaining
  // index pairs, which must then make a grid of the reduced counts.
  std::vector<Standard_Integer> aUKept, aVKept;
  if (aU.myDeletions.empty() && aV.myDeletions.empty())
  {
    aUKept = IGESToBRep_SplineKnots::Remaining(aNU, {});
    aVKept = IGESToBRep_SplineKnots::Remaining(aNV, {});
  }
  else
  {
    aUKept = IGESToBRep_SplineKnots::Remaining(aNU, aU.myDeletions);
    aVKept = IGESToBRep_SplineKnots::Remaining(aNV, aV.myDeletions);
    // Each dropped index takes a whole row or column with it: 5 by 4 poles less one U index leave
    // 4 by 4. The count must match the one the multiplicities were adjusted to, or poles and knots
    // would no longer fit.
    if (static_cast<Standard_Integer>(aUKept.size()) != aU.myNbPoles
        || static_cast<Standard_Integer>(aVKept.size()) != aV.myNbPoles)
    {
      SendFail(theStart, Message_Msg("IGES_1175"));
      return nullptr;
    }
  }
  const Standard_Integer aNbU = static_cast<Standard_Integer>(aUKept.size());
  const Standard_Integer aNbV = static_cast<Standard_Integer>(aVKept.size());
  const Standard_Boolean isTransformed = useTransformed(theStart);
  TColgp_Array2OfPnt     aPoles(1, aNbU, 1, aNbV);
  for (Standard_Integer i = 1; i <= aNbU; ++i)
    for (Standard_Integer j = 1; j <= aNbV; ++j)
    {
      // The kept lists and the kernel arrays count from 1, the entity from 0. With indices 1, 3, 4
      // kept, i = 2 reads the entity's pole 2.
      const Standard_Integer anI = aUKept[i - 1] - 1, aJ = aVKept[j - 1] - 1;
      aPoles.SetValue(i, j, isTransformed ? theStart->TransformedPole(anI, aJ) : theStart->Pole(anI, aJ));
    }

  // The knots are not const because checkKnotsAndWeights corrects them in place; the
  // multiplicities stay as they were read.
  TColStd_Array1OfReal          aUKnots = aU.Knots(), aVKnots = aV.Knots();
  const TColStd_Array1OfInteger aUMults = aU.Mults(), aVMults = aV.Mults();
  Handle(Geom_BSplineSurface)   aRes;
  if (theStart->IsPolynomial(Standard_False))
  {
    // Only fills the weights parameter: the check asks the entity the same IsPolynomial question
    // and then never reads it.
    TColStd_Array2OfReal aDummy(1, 1, 1, 1);
    aDummy.Init(1.0);
    if (!checkKnotsAndWeights(*this, theStart, aUKnots, aVKnots, aDummy))
      return nullptr;
    aRes = new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aUMults, aVMults, aDU, aDV, Standard_False,
                                   Standard_False);
  }
  else
  {
    const Standard_Real aW0      = theStart->Weight(0, 0);
    Standard_Boolean    isUnique = Standard_True;
    // Runs over the entity's full grid, so a weight below 1e-9 fails the surface even when its
    // pole is among those dropped. Equality is judged against the first weight within one spacing
    // of it.
    for (Standard_Integer i = 0; i < aNU; ++i)
      for (Standard_Integer j = 0; j < aNV; ++j)
      {
        const Standard_Real aW = theStart->Weight(i, j);
        if (aW < Precision::PConfusion())
        {
          SendFail(theStart, Message_Msg("IGES_1215"));
          return nullptr;
        }
        isUnique = isUnique && std::abs(aW - aW0) <= IGESToBRep_SplineKnots::Spacing(aW0);
      }
    // Equal weights bring only a warning; they are still handed to the constructor.
    if (isUnique)
      SendWarning(theStart, Message_Msg("IGES_1220").Arg("surface"));
    // Uses the same kept indices as the poles, so each weight stays with its own pole.
    TColStd_Array2OfReal aWeights(1, aNbU, 1, aNbV);
    for (Standard_Integer i = 1; i <= aNbU; ++i)
      for (Standard_Integer j = 1; j <= aNbV; ++j)
        aWeights.SetValue(i, j, theStart->Weight(aUKept[i - 1] - 1, aVKept[j - 1] - 1));
    if (!checkKnotsAndWeights(*this, theStart, aUKnots, aVKnots, aWeights))
      return nullptr;
    aRes = new Geom_BSplineSurface(aPoles, aWeights, aUKnots, aVKnots, aUMults, aVMults, aDU, aDV, Standard_False,
                                   Standard_False);
  }

  // This must come before the conversion to periodic, while the first and last knots are still
  // fixed ends. The geometric precision limits how far a removal may change the surface; one that
  // would exceed it is refused.
  if (GetContinuity() >= 2)
  {
    const Standard_Real anEps = GetEpsGeom();
    lowerInnerKnots(aRes->FirstUKnotIndex(), aRes->LastUKnotIndex(), aDU,
                    [&](const Standard_Integer i, const Standard_Integer m) { return aRes->RemoveUKnot(i, m, anEps); });
    lowerInnerKnots(aRes->FirstVKnotIndex(), aRes->LastVKnotIndex(), aDV,
                    [&](const Standard_Integer i, const Standard_Integer m) { return aRes->RemoveVKnot(i, m, anEps); });
  }

  // The entity's closed flag is required but not sufficient: either its periodic flag is set too,
  // or the surface as built, after any knot lowering, really closes.
  const Standard_Boolean isUClosed = theStart->IsClosedU() && (theStart->IsPeriodicU() || aRes->IsUClosed());
  const Standard_Boolean isVClosed = theStart->IsClosedV() && (theStart->IsPeriodicV() || aRes->IsVClosed());
  if (isUClosed || isVClosed)
  {
    const Handle(Geom_BSplineSurface) aPeriodic = ShapeAlgo::AlgoContainer()->ConvertToPeriodic(aRes);
    // When no periodic form comes back, the surface built so far is returned without a warning.
    if (!aPeriodic.IsNull())
    {
      SendWarning(theStart, Message_Msg("IGES_1221"));
      aRes = aPeriodic;
    }
  }
  return aRes;
}
