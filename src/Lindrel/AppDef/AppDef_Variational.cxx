/*
 * Fits one smooth B-spline multi-curve to a row of multipoints by weighing the distance to the
 * points against three smoothness terms, under passage, tangency and curvature constraints. The
 * constructor flattens points and constraints into tables shared by the later steps, then sets up
 * parameters, weights and a first element curve inside the criterion. Approximate drives that
 * curve through TheMotor, which alternates linear solves, projection of the points and cutting of
 * elements, then through Adjusting when a maximum error is asked for and still exceeded, and
 * converts the result to poles. Several setters rebuild the criterion together with the
 * parameters, so settings come before Approximate. The result accessors raise until a run has
 * finished.
 */
#include <AppDef_Variational.hxx>

#include <AppDef_LinearCriteria.hxx>
#include <AppDef_MyLineTool.hxx>
#include <AppParCurves_Array1OfMultiPoint.hxx>
#include <Convert_CompPolynomialToPoles.hxx>
#include <FEmTool_Assembly.hxx>
#include <PLib_HermitJacobi.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_HArray2OfInteger.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_Array1OfVec2d.hxx>
#include <gp.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace
{
// The highest working degree the energy criteria support.
constexpr Standard_Integer THE_MAX_DEGREE = 14;
// Gaps of parameters and distances of points below this count as none.
constexpr Standard_Real THE_EPS_CONFUSION = 0.01 * Precision::Confusion();
// Estimated vectors shorter than this are null.
constexpr Standard_Real THE_EPS_NORM = 1.e-9;
// A solve that breaks down is tried again with the distance weighed this
// much less, at most this many times.
constexpr Standard_Real    THE_EASING     = 0.1;
constexpr Standard_Integer THE_NB_EASINGS = 12;
// Once solvable, the distance is weighed this much less again.
constexpr Standard_Real THE_EASING_MARGIN = 1.e-4;

// Gives the number of derivatives kept continuous at the knots. Shapes other than C0, C1 and C2
// raise, and SetContinuity calls this before it stores anything, so a bad shape leaves its
// settings as they were.
Standard_Integer orderOf(const GeomAbs_Shape theC)
{
  switch (theC)
  {
    case GeomAbs_C0:
      return 0;
    case GeomAbs_C1:
      return 1;
    case GeomAbs_C2:
      return 2;
    default:
      Standard_ConstructionError::Raise("");
  }
  return 0;
}

// theV / |theV|, or 0 when |theV| <= THE_EPS_NORM.
void normalise(math_Vector& theV)
{
  // The norm covers the whole vector, so the coordinates of a multipoint are scaled together and
  // not point by point. The threshold keeps a near-zero norm from blowing rounding noise up into a
  // direction.
  const Standard_Real aNorm = theV.Norm();
  if (aNorm <= THE_EPS_NORM)
    theV.Init(0.0);
  else
    theV.Divide(aNorm);
}

// An ascending sort of the whole array.
void sortAscending(TColStd_Array1OfReal& theT)
{
  // The end is formed as start plus length because indexing one past Upper would leave the bounds.
  // This relies on the array storing its values contiguously.
  std::sort(&theT(theT.Lower()), &theT(theT.Lower()) + theT.Length());
}

// Takes over dimension and base but not the knots or coefficients of theC. The caller has to fill
// the knots before the new curve is used.
Handle(FEmTool_Curve) curveLike(const Handle(FEmTool_Curve)& theC, const Standard_Integer theNbElements,
                                const Standard_Real theTol)
{
  return new FEmTool_Curve(theC->Dimension(), theNbElements, theC->Base(), theTol);
}

// Calls theRead with the arrays of the line tool's overload for the
// dimensions the line has: both, the 2D ones only, or the 3D ones.
template <class Tab3, class Tab2, class Read>
auto readByDimensions(const Standard_Integer theNb3d, const Standard_Integer theNb2d, Tab3& theTab3, Tab2& theTab2,
                      Read theRead)
{
  // The return type is deduced from the three branches together, so theRead must return the same
  // type whether it gets one array or two. An array whose dimension is absent from the line is not
  // handed over, although the caller still allocates it with one slot.
  if (theNb3d != 0 && theNb2d != 0)
    return theRead(theTab3, theTab2);
  if (theNb2d != 0)
    return theRead(theTab2);
  return theRead(theTab3);
}

// The returned count lets the caller advance its index without knowing whether the vector was 2D
// or 3D.
Standard_Integer putCoordinates(TColStd_HArray1OfReal& theTab, const Standard_Integer theIndex, const gp_Vec& theV)
{
  theTab.SetValue(theIndex, theV.X());
  theTab.SetValue(theIndex + 1, theV.Y());
  theTab.SetValue(theIndex + 2, theV.Z());
  return 3;
}

Standard_Integer putCoordinates(TColStd_HArray1OfReal& theTab, const Standard_Integer theIndex, const gp_Vec2d& theV)
{
  theTab.SetValue(theIndex, theV.X());
  theTab.SetValue(theIndex + 1, theV.Y());
  return 2;
}

// The bounds 0 and 1 are fixed, so the curve has to be parametrised on [0, 1] for this to be its
// whole length.
Standard_Real curveLength(const Handle(FEmTool_Curve)& theC)
{
  Standard_Real aL = 0.0;
  theC->Length(0.0, 1.0, aL);
  return aL;
}
} // namespace

//=================================================================================================
// Construction and constraint analysis
//=================================================================================================

AppDef_Variational::AppDef_Variational(const AppDef_MultiLine& theSSP, const Standard_Integer theFirstPoint,
                                       const Standard_Integer                                theLastPoint,
                                       const Handle(AppParCurves_HArray1OfConstraintCouple)& theConstraints,
                                       const Standard_Integer theMaxDegree, const Standard_Integer theMaxSegment,
                                       const GeomAbs_Shape theContinuity, const Standard_Boolean theWithMinMax,
                                       const Standard_Boolean theWithCutting, const Standard_Real theTolerance,
                                       const Standard_Integer theNbIterations)
    : myMultiLine(theSSP),
      myNbP3d(0),
      myNbP2d(0),
      myDimension(0),
      myFirstPoint(theFirstPoint),
      myLastPoint(theLastPoint),
      myNbPoints(0),
      myConstraints(theConstraints),
      myNbConstraints(0),
      myNbPassPoints(0),
      myNbTangPoints(0),
      myNbCurvPoints(0),
      myMaxDegree(theMaxDegree),
      myMaxSegment(theMaxSegment),
      myNbIterations(theNbIterations),
      myTolerance(theTolerance),
      myContinuity(theContinuity),
      myContinuityOrder(0),
      myWithMinMax(theWithMinMax),
      myWithCutting(theWithCutting),
      myCriteriumWeight{0.4, 0.2, 0.4},
      myCriterium{0.0, 0.0, 0.0, 0.0},
      myMaxError(0.0),
      myMaxErrorIndex(0),
      myAverageError(0.0),
      myIsCreated(Standard_False),
      myIsDone(Standard_False),
      myIsOverConstrained(Standard_False)
{
  if (theMaxDegree < 1)
    Standard_DomainError::Raise("");
  // A degree above the limit is lowered here without notice, so 20 becomes 14. SetMaxDegree, by
  // contrast, refuses such a value.
  myMaxDegree = std::min(THE_MAX_DEGREE, theMaxDegree);
  if (theMaxSegment < 1)
    Standard_DomainError::Raise("");
  myContinuityOrder = orderOf(theContinuity);
  myNbP2d           = AppDef_MyLineTool::NbP2d(theSSP);
  myNbP3d           = AppDef_MyLineTool::NbP3d(theSSP);
  // A multipoint is handled as one vector with this many coordinates. Two 3D points and one 2D
  // point give 3 * 2 + 2 * 1 = 8.
  myDimension       = 3 * myNbP3d + 2 * myNbP2d;
  // Start with the single element [0, 1]. Approximate replaces these knots with those of the
  // finished curve.
  myKnots           = new TColStd_HArray1OfReal(1, 2);
  myKnots->SetValue(1, 0.0);
  myKnots->SetValue(2, 1.0);
  myNbPoints = myLastPoint - myFirstPoint + 1;
  if (myNbPoints < 1)
    Standard_ConstructionError::Raise("");
  mySmoothCriterion = new AppDef_LinearCriteria(myMultiLine, myFirstPoint, myLastPoint);
  // Indexed by the point numbers of the line, from myFirstPoint to myLastPoint, and not from 1.
  // TheMotor works on copies that start at 1 and shifts the index when it writes back.
  myParameters      = new TColStd_HArray1OfReal(myFirstPoint, myLastPoint);

  // Layout: the multipoints one after the other, within each the 3D points and then the 2D points.
  // The first coordinate of point y lies at (y - myFirstPoint) * myDimension + 1, a formula that
  // InitParameters, EstTangent, Project and AssemblingConstraints rely on.
  myTabPoints = new TColStd_HArray1OfReal(1, myDimension * myNbPoints);
  // At least one slot is allocated even when the line has no point of that dimension, because the
  // array type needs a non-empty range. The spare slot is never read.
  TColgp_Array1OfPnt   aTabP3d(1, std::max(1, myNbP3d));
  TColgp_Array1OfPnt2d aTabP2d(1, std::max(1, myNbP2d));
  Standard_Integer     i = 1;
  for (Standard_Integer ipoint = myFirstPoint; ipoint <= myLastPoint; ++ipoint)
  {
    readByDimensions(myNbP3d, myNbP2d, aTabP3d, aTabP2d,
                     [&](auto&... theTabs) { AppDef_MyLineTool::Value(myMultiLine, ipoint, theTabs...); });
    for (Standard_Integer k = 1; k <= myNbP3d; ++k)
    {
      myTabPoints->SetValue(i++, aTabP3d(k).X());
      myTabPoints->SetValue(i++, aTabP3d(k).Y());
      myTabPoints->SetValue(i++, aTabP3d(k).Z());
    }
    for (Standard_Integer k = 1; k <= myNbP2d; ++k)
    {
      myTabPoints->SetValue(i++, aTabP2d(k).X());
      myTabPoints->SetValue(i++, aTabP2d(k).Y());
    }
  }
  // Has to come last: Init goes on to compute the parameters and the estimates, which read
  // myTabPoints.
  Init();
}

Standard_Boolean AppDef_Variational::isFree(const Standard_Integer theDegree, const Standard_Integer theOrder,
                                            const Standard_Integer theNbElements) const
{
  // Compares the free coefficients with the conditions to meet: a passage costs 1, a tangency 2
  // and a curvature 3. With degree 14, order 2 and one element there are 12 free, so four
  // curvature points still pass with exactly 0 left and a fifth is refused.
  return (theDegree - theOrder) * theNbElements - (myNbPassPoints + 2 * myNbTangPoints + 3 * myNbCurvPoints) >= 0;
}

// Rebuilds everything derived from the constraints: the point and kind table, the tangents and
// curvatures, the normals used by the curvature equations and the three counts. It ends by setting
// up the criterion unless the constraints outnumber the free coefficients. SetConstraints calls it
// again, so it must not depend on values left from an earlier call.
void AppDef_Variational::Init()
{
  myNbConstraints = myConstraints->Length();
  // Room for normals per constraint: two 3D vectors for a 3D point and one 2D vector for a 2D
  // point. One 3D and one 2D point give 6 + 2 = 8 values.
  const Standard_Integer nt = 6 * myNbP3d + 2 * myNbP2d;
  // Holds pairs: the point index at 2 * i - 1 and the kind at 2 * i, stored as 0 for passage, 1
  // for tangency and 2 for curvature. The tables are sized by the couples given, which is enough
  // because skipping and merging can only lower the number.
  myConstraintKinds         = new TColStd_HArray1OfInteger(1, std::max(1, 2 * myNbConstraints));
  myTabConstraints          = new TColStd_HArray1OfReal(1, std::max(1, 2 * myDimension * myNbConstraints));
  myTheta                   = new TColStd_HArray1OfReal(1, std::max(1, nt * myNbConstraints));
  myFTheta                  = new TColStd_HArray1OfReal(1, std::max(1, nt * myNbConstraints));
  myNbPassPoints = myNbTangPoints = myNbCurvPoints = 0;

  // The effective couples in the order of their points; on one point the
  // highest kind counts.
  std::vector<std::pair<Standard_Integer, Standard_Integer>> aCouples;
  for (Standard_Integer i = myConstraints->Lower(); i <= myConstraints->Upper(); ++i)
  {
    const AppParCurves_ConstraintCouple& aCouple = myConstraints->Value(i);
    const Standard_Integer               aKind   = static_cast<Standard_Integer>(aCouple.Constraint());
    if (aKind == 0)
      continue;
    // A couple outside the point range is an error and not ignored, since its index is later used
    // directly to read points and parameters.
    if (aKind < 0 || aKind > 3 || aCouple.Index() < myFirstPoint || aCouple.Index() > myLastPoint)
      Standard_ConstructionError::Raise("");
    aCouples.emplace_back(aCouple.Index(), aKind);
  }
  // This order carries through to the stored table. constraintOf searches it by halving, and
  // InitCutting, Optimization, AssemblingConstraints and ACR walk it once from left to right
  // alongside the ascending parameters.
  std::stable_sort(aCouples.begin(), aCouples.end(),
                   [](const std::pair<Standard_Integer, Standard_Integer>& a,
                      const std::pair<Standard_Integer, Standard_Integer>& b) { return a.first < b.first; });
  std::vector<std::pair<Standard_Integer, Standard_Integer>> anEffective;
  for (const std::pair<Standard_Integer, Standard_Integer>& aC : aCouples)
  {
    // Couples on the same point have become neighbours through the sort. A passage and a tangency
    // on point 4 merge into one tangency, which already includes the passage; keeping both would
    // impose the same equation twice.
    if (!anEffective.empty() && anEffective.back().first == aC.first)
      anEffective.back().second = std::max(anEffective.back().second, aC.second);
    else
      anEffective.push_back(aC);
  }

  TColgp_Array1OfVec   aTabV3d(1, std::max(1, myNbP3d)), aTabV3dcurv(1, std::max(1, myNbP3d));
  TColgp_Array1OfVec2d aTabV2d(1, std::max(1, myNbP2d)), aTabV2dcurv(1, std::max(1, myNbP2d));
  auto readTangents = [&](const Standard_Integer ipoint) {
    return readByDimensions(myNbP3d, myNbP2d, aTabV3d, aTabV2d, [&](auto&... theTabs) {
      return AppDef_MyLineTool::Tangency(myMultiLine, ipoint, theTabs...);
    });
  };
  auto readCurvatures = [&](const Standard_Integer ipoint) {
    return readByDimensions(myNbP3d, myNbP2d, aTabV3dcurv, aTabV2dcurv, [&](auto&... theTabs) {
      return AppDef_MyLineTool::Curvature(myMultiLine, ipoint, theTabs...);
    });
  };

  // Three cursors move on by a fixed amount per constraint whatever its kind, so the data of
  // constraint i can be found by arithmetic: values from 2 * myDimension * (i - 1) + 1 and normals
  // from nt * (i - 1) + 1.
  Standard_Integer aTypeIndex = 1, aValueIndex = 1, aThetaIndex = 1;
  for (const std::pair<Standard_Integer, Standard_Integer>& aC : anEffective)
  {
    const Standard_Integer        ipoint = aC.first;
    const AppParCurves_Constraint aKind  = static_cast<AppParCurves_Constraint>(aC.second);
    myConstraintKinds->SetValue(aTypeIndex++, ipoint);
    myConstraintKinds->SetValue(aTypeIndex++, aC.second - 1);
    if (aKind == AppParCurves_ConstraintPass)
    {
      ++myNbPassPoints;
      // Equals 2 * myDimension. A passage stores no vector, but its slots are skipped to keep the
      // fixed stride.
      aValueIndex += 4 * myNbP2d + 6 * myNbP3d;
    }
    else
    {
      const Standard_Boolean isCurv = aKind == AppParCurves_ConstraintCurvature;
      if (isCurv)
        ++myNbCurvPoints;
      else
        ++myNbTangPoints;
      // A tangency or curvature constraint is useless without its vectors, so a line that cannot
      // supply them raises. Curvatures are asked for only when the constraint needs them.
      if (!readTangents(ipoint) || (isCurv && !readCurvatures(ipoint)))
        Standard_ConstructionError::Raise("");
      // The unit tangent, then the curvature vector as given (normal to it),
      // of one point; returns the number of coordinates.
      auto putPoint = [&](auto aVt, const auto& aVc, const Standard_Integer theDim, const Standard_Integer theTheta) {
        // aVt is taken by value, so normalising it leaves the array read from the line as it was.
        // The curvature vector keeps its length, because that length is the curvature itself.
        aVt.Normalize();
        const Standard_Integer aTangIndex = aValueIndex;
        const Standard_Integer aNb        = putCoordinates(*myTabConstraints, aValueIndex, aVt);
        if (isCurv)
        {
          // The length is tested first because the angle with a null vector is undefined and gp
          // raises on it. The inner absolute value is needed for 2D, where the angle is signed and
          // a normal may lie at plus or minus a quarter turn.
          if (aVc.Magnitude() <= gp::Resolution()
              || std::abs(std::abs(aVc.Angle(aVt)) - M_PI / 2.0) > Precision::Angular())
            Standard_ConstructionError::Raise("");
          putCoordinates(*myTabConstraints, aValueIndex + aNb, aVc);
        }
        // Steps over the tangent and the curvature slot, even if the latter was not written: 6
        // values for a 3D point and 4 for a 2D point. The start of the tangent was saved before,
        // since InitTthetaF reads it back from the table.
        aValueIndex += 2 * aNb;
        InitTthetaF(theDim, aKind, theTheta, aTangIndex);
      };
      for (Standard_Integer p = 1; p <= myNbP3d; ++p)
        putPoint(aTabV3d(p), aTabV3dcurv(p), 3, aThetaIndex + 6 * (p - 1));
      for (Standard_Integer q = 1; q <= myNbP2d; ++q)
        putPoint(aTabV2d(q), aTabV2dcurv(q), 2, aThetaIndex + 6 * myNbP3d + 2 * (q - 1));
    }
    // Advances for passages too, which have no normals, so that constraint i keeps its place at nt
    // * (i - 1).
    aThetaIndex += nt;
  }

  // Without cutting, the set-up curve has one element, so the check counts one. In the
  // over-constrained case the criterion is left without set-up and myIsCreated stays false, which
  // makes Approximate raise.
  if (!isFree(myMaxDegree, myContinuityOrder, myWithCutting ? myMaxSegment : 1))
  {
    myIsOverConstrained = Standard_True;
    myIsCreated         = Standard_False;
  }
  else
  {
    myIsOverConstrained = Standard_False;
    InitSmoothCriterion();
    myIsCreated = Standard_True;
  }
}

// Returns the position of the constraint in the table, not the point. With constraints on points
// 3, 7 and 9, point 7 gives 2 and point 8 gives 0, meaning none.
Standard_Integer AppDef_Variational::constraintOf(const Standard_Integer theIndex) const
{
  // The constraints are ordered by their points.
  Standard_Integer lo = 1, hi = nbConstraints();
  while (lo <= hi)
  {
    const Standard_Integer mid = (lo + hi) / 2;
    const Standard_Integer p   = myConstraintKinds->Value(2 * mid - 1);
    if (p == theIndex)
      return mid;
    if (p < theIndex)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return 0;
}

//=================================================================================================
// Results, settings and report
//=================================================================================================

AppParCurves_MultiBSpCurve AppDef_Variational::Value() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return myMBSpCurve;
}

Standard_Real AppDef_Variational::MaxError() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return myMaxError;
}

// Uses the point numbering of the line: Project has already added the offset of myFirstPoint.
Standard_Integer AppDef_Variational::MaxErrorIndex() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return myMaxErrorIndex;
}

// The sum of the squared distances as Project accumulates it, neither averaged nor under a root.
Standard_Real AppDef_Variational::QuadraticError() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return myCriterium[0];
}

// The mean runs over the points without a constraint when there are such points; TheMotor picks
// the divisor.
Standard_Real AppDef_Variational::AverageError() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return myAverageError;
}

const Handle(TColStd_HArray1OfReal)& AppDef_Variational::Parameters() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return myParameters;
}

// Gives the knots of the converted B-spline after a run, one more than its segments.
const Handle(TColStd_HArray1OfReal)& AppDef_Variational::Knots() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return myKnots;
}

// The three values are square roots of the criterion terms, taken at the end of TheMotor. They
// cannot be compared directly with the squared sum returned by QuadraticError.
void AppDef_Variational::Criterium(Standard_Real& theVFirstOrder, Standard_Real& theVSecondOrder,
                                   Standard_Real& theVThirdOrder) const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  theVFirstOrder  = myCriterium[1];
  theVSecondOrder = myCriterium[2];
  theVThirdOrder  = myCriterium[3];
}

// Fills one column per multipoint and one row per curve, the 3D curves before the 2D ones. Columns
// start at the matrix's own lower bound, whereas rows are addressed from 1, so the matrix needs
// rows 1 to myNbP3d + myNbP2d.
void AppDef_Variational::Distance(math_Matrix& theMat) const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  TColgp_Array1OfPnt   aTabP3d(1, std::max(1, myNbP3d));
  TColgp_Array1OfPnt2d aTabP2d(1, std::max(1, myNbP2d));
  for (Standard_Integer ipoint = myFirstPoint; ipoint <= myLastPoint; ++ipoint)
  {
    const Standard_Integer c = ipoint - myFirstPoint + theMat.LowerCol();
    // The distance is measured at the parameter found by the final projection, so it is the one
    // the error figures are built on, up to the conversion to poles.
    const Standard_Real    u = myParameters->Value(ipoint);
    readByDimensions(myNbP3d, myNbP2d, aTabP3d, aTabP2d,
                     [&](auto&... theTabs) { AppDef_MyLineTool::Value(myMultiLine, ipoint, theTabs...); });
    // k counts through both loops without a reset, because the multi-curve numbers its 2D curves
    // after the 3D ones.
    Standard_Integer k = 1;
    for (Standard_Integer j = 1; j <= myNbP3d; ++j, ++k)
    {
      gp_Pnt aP;
      myMBSpCurve.Value(k, u, aP);
      theMat(k, c) = aP.Distance(aTabP3d(j));
    }
    for (Standard_Integer j = 1; j <= myNbP2d; ++j, ++k)
    {
      gp_Pnt2d aP;
      myMBSpCurve.Value(k, u, aP);
      theMat(k, c) = aP.Distance(aTabP2d(j));
    }
  }
}

void AppDef_Variational::CriteriumWeight(Standard_Real& thePercent1, Standard_Real& thePercent2,
                                         Standard_Real& thePercent3) const
{
  thePercent1 = myCriteriumWeight[0];
  thePercent2 = myCriteriumWeight[1];
  thePercent3 = myCriteriumWeight[2];
}

void AppDef_Variational::Dump(Standard_OStream& theO) const
{
  theO << " \nVariational Smoothing " << std::endl;
  theO << " Number of multipoints                   " << myNbPoints << std::endl;
  theO << " Number of 2d par multipoint " << myNbP2d << std::endl;
  theO << " Nombre of 3d par multipoint " << myNbP3d << std::endl;
  theO << " Number of PassagePoint      " << myNbPassPoints << std::endl;
  theO << " Number of TangencyPoints    " << myNbTangPoints << std::endl;
  theO << " Number of CurvaturePoints   " << myNbCurvPoints << std::endl;
  theO.setf(std::ios::scientific);
  theO << " \nTolerance " << std::setprecision(3) << std::setw(9) << myTolerance;
  theO << (myWithMinMax ? "  as Max Error." : "  as size Error.") << std::endl;
  theO << "CriteriumWeights : " << myCriteriumWeight[0] << " , " << myCriteriumWeight[1] << " , "
       << myCriteriumWeight[2] << std::endl;
  // The figures below are meaningful only after a finished run. Otherwise the report separates too
  // many constraints from the remaining cases, which include a smoothing that has not been run
  // yet.
  if (myIsDone)
  {
    theO << " MaxError             " << std::setprecision(3) << std::setw(9) << myMaxError << std::endl;
    theO << " Index of  MaxError   " << myMaxErrorIndex << std::endl;
    theO << " Average Error        " << std::setprecision(3) << std::setw(9) << myAverageError << std::endl;
    theO << " Quadratic Error      " << std::setprecision(3) << std::setw(9) << myCriterium[0] << std::endl;
    theO << " Tension Criterium    " << std::setprecision(3) << std::setw(9) << myCriterium[1] << std::endl;
    theO << " Flexion  Criterium   " << std::setprecision(3) << std::setw(9) << myCriterium[2] << std::endl;
    theO << " Jerk  Criterium      " << std::setprecision(3) << std::setw(9) << myCriterium[3] << std::endl;
    theO << " NbSegments           " << myKnots->Length() - 1 << std::endl;
  }
  else if (myIsOverConstrained)
    theO << "The probleme is overconstraint " << std::endl;
  else
    theO << " Erreur dans l''approximation" << std::endl;
}

Standard_Boolean AppDef_Variational::SetConstraints(
  const Handle(AppParCurves_HArray1OfConstraintCouple)& theConstraints)
{
  // Rebuilds the constraint tables and, if the constraints can be met, the parameters, weights and
  // first curve. False means over-constrained, and Approximate would then raise.
  myConstraints = theConstraints;
  Init();
  return !myIsOverConstrained;
}

void AppDef_Variational::SetParameters(const Handle(TColStd_HArray1OfReal)& theParam)
{
  // The values are copied into the existing array, so the lengths have to match. A setter that
  // rebuilds the criterion recomputes the parameters from chord lengths, so own parameters have to
  // be set after those setters to survive.
  myParameters->ChangeArray1() = theParam->Array1();
}

Standard_Boolean AppDef_Variational::SetKnots(const Handle(TColStd_HArray1OfReal)& theKnots)
{
  myKnots->ChangeArray1() = theKnots->Array1();
  return Standard_True;
}

Standard_Boolean AppDef_Variational::SetMaxDegree(const Standard_Integer theDegree)
{
  // The test comes before the assignment, so a refused degree leaves the object unchanged. It
  // counts on the full number of segments.
  if (theDegree > THE_MAX_DEGREE || !isFree(theDegree, myContinuityOrder, myMaxSegment))
    return Standard_False;
  myMaxDegree = theDegree;
  InitSmoothCriterion();
  return Standard_True;
}

Standard_Boolean AppDef_Variational::SetMaxSegment(const Standard_Integer theNbSegment)
{
  // The number of segments limits the constraints only when cutting is on, so without cutting the
  // new value is taken as it is.
  if (myWithCutting && !isFree(myMaxDegree, myContinuityOrder, theNbSegment))
    return Standard_False;
  myMaxSegment = theNbSegment;
  return Standard_True;
}

Standard_Boolean AppDef_Variational::SetContinuity(const GeomAbs_Shape theC)
{
  const Standard_Integer anOrder = orderOf(theC);
  // The new order is tested before it is stored: a higher continuity takes coefficients away from
  // each element. With degree 5 and one segment, C1 leaves 4 and C2 leaves 3.
  if (!isFree(myMaxDegree, anOrder, myMaxSegment))
    return Standard_False;
  myContinuity      = theC;
  myContinuityOrder = anOrder;
  InitSmoothCriterion();
  return Standard_True;
}

void AppDef_Variational::SetWithMinMax(const Standard_Boolean theMinMax)
{
  // The flag changes the quality weight that InitSmoothCriterion derives from the tolerance, so
  // the criterion has to be rebuilt.
  myWithMinMax = theMinMax;
  InitSmoothCriterion();
}

Standard_Boolean AppDef_Variational::SetWithCutting(const Standard_Boolean theCutting)
{
  // Without cutting the run keeps the elements of the knots.
  const Standard_Integer aNbElements = theCutting ? myMaxSegment : myKnots->Length() - 1;
  if (!isFree(myMaxDegree, myContinuityOrder, aNbElements))
    return Standard_False;
  myWithCutting = theCutting;
  InitSmoothCriterion();
  return Standard_True;
}

void AppDef_Variational::SetCriteriumWeight(const Standard_Real thePercent1, const Standard_Real thePercent2,
                                            const Standard_Real thePercent3)
{
  // Negative weights would reward roughness, so they raise before anything is stored. The rest are
  // scaled to a sum of 1: 2, 1 and 1 become 0.5, 0.25 and 0.25.
  if (thePercent1 < 0.0 || thePercent2 < 0.0 || thePercent3 < 0.0)
    Standard_DomainError::Raise("");
  const Standard_Real aTotal = thePercent1 + thePercent2 + thePercent3;
  myCriteriumWeight[0]       = thePercent1 / aTotal;
  myCriteriumWeight[1]       = thePercent2 / aTotal;
  myCriteriumWeight[2]       = thePercent3 / aTotal;
  InitSmoothCriterion();
}

void AppDef_Variational::SetCriteriumWeight(const Standard_Integer theOrder, const Standard_Real thePercent)
{
  if (thePercent < 0.0)
    Standard_DomainError::Raise("");
  if (theOrder < 1 || theOrder > 3)
    Standard_ConstructionError::Raise("");
  // The share is set first and the three are then rescaled, so the stored value differs from the
  // one given. From 0.4, 0.2, 0.4, setting order 2 to 1.2 gives a total of 2 and the weights 0.2,
  // 0.6, 0.2.
  myCriteriumWeight[theOrder - 1] = thePercent;
  const Standard_Real aTotal      = myCriteriumWeight[0] + myCriteriumWeight[1] + myCriteriumWeight[2];
  for (Standard_Real& aW : myCriteriumWeight)
    aW /= aTotal;
  InitSmoothCriterion();
}

void AppDef_Variational::SetTolerance(const Standard_Real theTol)
{
  // Both the quality and the distance weight are derived from the tolerance, so storing it alone
  // would leave the criterion with the old ones.
  myTolerance = theTol;
  InitSmoothCriterion();
}

void AppDef_Variational::SetNbIterations(const Standard_Integer theIter)
{
  // No rebuild is needed because TheMotor reads this when it runs. With a value of 1 the
  // projection loop is skipped and just the final projection remains.
  myNbIterations = theIter;
}

//=================================================================================================
// Set-up
//=================================================================================================

void AppDef_Variational::InitSmoothCriterion()
{
  // The order matters. The parameters give the length, the estimates need the parameters and the
  // length, the weights need the length and the first estimate, and the knots of the first curve
  // are parameters of points.
  Standard_Real aLength = 0.0;
  InitParameters(aLength);
  mySmoothCriterion->SetParameters(myParameters);
  Standard_Real E1 = 0.0, E2 = 0.0, E3 = 0.0;
  InitCriterionEstimations(aLength, E1, E2, E3);
  mySmoothCriterion->EstLength() = aLength;
  mySmoothCriterion->SetEstimation(E1, E2, E3);

  // The quality is the tolerance. When a maximum error is asked for it does not fall below a
  // millionth of the length, and a tolerance of 0 leaves it at 1.
  Standard_Real aWQuality = 1.0;
  if (!myWithMinMax && myTolerance != 0.0)
    aWQuality = myTolerance;
  else if (myTolerance != 0.0)
    aWQuality = std::max(myTolerance, 1.e-6 * aLength);
  // The distance weight grows as the tolerance shrinks; every point
  // constrained leaves the distance term nothing to weigh.
  const Standard_Integer aNbFree    = myNbPoints - nbConstraints();
  // With 100 free points and a quality of 0.01 the weight is 1 / (10 * 0.01) = 10; a quality of
  // 0.001 raises it to 100. The floor of 1.e-9 bounds the weight at 1.e9. With no free point the
  // first estimate is the squared length, so its root is the length.
  const Standard_Real    aWQuadratic = aNbFree > 0
                                         ? 1.0 / std::max(std::sqrt(Standard_Real(aNbFree)) * aWQuality, 1.e-9)
                                         : std::max(std::sqrt(E1), 1.0);
  mySmoothCriterion->SetWeight(aWQuadratic, aWQuality, myCriteriumWeight[0], myCriteriumWeight[1],
                               myCriteriumWeight[2]);

  Handle(PLib_Base)     aBase     = new PLib_HermitJacobi(myMaxDegree, myContinuity);
  const Standard_Real   aCurveTol = 1.e-6 * aLength / myNbPoints;
  Handle(FEmTool_Curve) aCurve;
  // With cutting and constraints the first curve already gets enough elements to hold the
  // conditions. Otherwise it starts as one element over the whole parameter range, which the run
  // may cut later.
  if (myWithCutting && nbConstraints() != 0)
    InitCutting(aBase, aCurveTol, aCurve);
  else
  {
    aCurve              = new FEmTool_Curve(myDimension, 1, aBase, aCurveTol);
    aCurve->Knots()(1) = myParameters->Value(myFirstPoint);
    aCurve->Knots()(2) = myParameters->Value(myLastPoint);
  }
  mySmoothCriterion->SetCurve(aCurve);
}

// Sets each parameter to the length of the polygon up to that point divided by the whole length.
// Points at 0, 1 and 4 on a line get 0, 0.25 and 1. Repeated points get equal parameters, which
// the later steps guard against where they divide by a gap.
void AppDef_Variational::InitParameters(Standard_Real& theLength)
{
  theLength = 0.0;
  myParameters->SetValue(myFirstPoint, 0.0);
  const TColStd_Array1OfReal& aP = myTabPoints->Array1();
  for (Standard_Integer y = myFirstPoint + 1; y <= myLastPoint; ++y)
  {
    const Standard_Integer i1 = (y - myFirstPoint - 1) * myDimension, i2 = i1 + myDimension;
    Standard_Real          aD2 = 0.0;
    for (Standard_Integer k = 1; k <= myDimension; ++k)
      aD2 += (aP(i2 + k) - aP(i1 + k)) * (aP(i2 + k) - aP(i1 + k));
    theLength += std::sqrt(aD2);
    myParameters->SetValue(y, theLength);
  }
  // Stops when the points coincide, before the division below. A single point has length 0 and
  // ends here too, so the later steps can count on at least two points.
  if (theLength <= THE_EPS_CONFUSION)
    Standard_ConstructionError::Raise("AppDef_Variational::InitParameters");
  for (Standard_Integer y = myFirstPoint + 1; y < myLastPoint; ++y)
    myParameters->ChangeValue(y) /= theLength;
  // Written as exactly 1 instead of divided, so that rounding cannot move the end of the range.
  myParameters->SetValue(myLastPoint, 1.0);
  // A polygon is never longer than a curve through its corners, and with few points the gap can be
  // large, so the estimate is stretched: 3 points and length 4 give 4 * 1.05 = 4.2. The parameters
  // are already fixed and do not change.
  if (myNbPoints < 10)
    theLength *= 1.0 + 0.1 / (myNbPoints - 1);
}

// Estimates the sizes the three smoothness terms are likely to have, from finite differences on
// the points. The first is the squared length; the other two approximate integrals of the squared
// second and third derivatives.
void AppDef_Variational::InitCriterionEstimations(const Standard_Real theLength, Standard_Real& theJ1,
                                                  Standard_Real& theJ2, Standard_Real& theJ3) const
{
  const Standard_Integer f = myFirstPoint, l = myLastPoint, n = myNbPoints;
  theJ1                    = theLength * theLength;
  // Tangents T and second derivatives S by position 0..n-1.
  std::vector<math_Vector> T, S;
  T.reserve(static_cast<size_t>(n));
  S.reserve(static_cast<size_t>(n));
  for (Standard_Integer y = f; y <= l; ++y)
  {
    T.emplace_back(1, myDimension);
    EstTangent(y, T.back());
  }
  // A second pass is needed because a second derivative uses the tangents of both neighbours. At
  // an end the missing neighbour is replaced by the point itself, which gives a one-sided
  // difference.
  for (Standard_Integer y = f; y <= l; ++y)
  {
    const size_t k = static_cast<size_t>(y - f);
    S.emplace_back(1, myDimension);
    const math_Vector& aPrev = T[y == f ? k : k - 1];
    const math_Vector& aNext = T[y == l ? k : k + 1];
    // With two points the single gap serves both ends.
    if (n == 2)
      EstSecnd(y, T[0], T[1], theLength, S.back());
    else
      EstSecnd(y, aPrev, aNext, theLength, S.back());
  }
  const TColStd_Array1OfReal& u = myParameters->Array1();
  // Half the gap is the share of the parameter range an end point stands for. Coinciding
  // parameters give 1 in its place, so the divisions by it below stay finite.
  auto halfGap                  = [&](const Standard_Integer a, const Standard_Integer b) {
    const Standard_Real d = (u(b) - u(a)) / 2.0;
    return d <= THE_EPS_CONFUSION ? 1.0 : d;
  };
  const Standard_Real aDf = halfGap(f, f + 1), aDl = halfGap(l - 1, l);
  // The integral of the squared third derivative is built from differences of S: over a gap of 2 *
  // aD the derivative is dS / (2 * aD), and its square times aD is dS squared over 4 * aD. Inner
  // points use the same form.
  Standard_Real       aE2 = S.front().Norm2() * aDf, aE3 = (S[1] - S[0]).Norm2() / (4.0 * aDf);
  for (Standard_Integer y = f + 1; y < l; ++y)
  {
    const size_t        k  = static_cast<size_t>(y - f);
    const Standard_Real aD = (u(y + 1) - u(y - 1)) / 2.0;
    aE2 += S[k].Norm2() * aD;
    // An inner point whose neighbours share its parameter adds nothing to the third-order term,
    // since the quotient would explode.
    if (aD > THE_EPS_CONFUSION)
      aE3 += (S[k + 1] - S[k - 1]).Norm2() / (4.0 * aD);
  }
  aE2 += S.back().Norm2() * aDl;
  aE3 += (S[static_cast<size_t>(n - 1)] - S[static_cast<size_t>(n - 2)]).Norm2() / (4.0 * aDl);
  // The vectors come from unit tangents, while a curve run through over [0, 1] has a speed of
  // about theLength. Its derivatives are larger by that factor, and their squares by its square.
  theJ2 = theLength * theLength * aE2;
  theJ3 = theLength * theLength * aE3;
}

// Estimates the unit tangent at one multipoint from its neighbours and averages it with the
// constraint's tangent if there is one. The result is one unit vector over all coordinates of the
// multipoint, or null when the points give no direction.
void AppDef_Variational::EstTangent(const Standard_Integer theIPnt, math_Vector& theVTang) const
{
  const Standard_Real* aTab = &myTabPoints->Value(1);
  auto                 P    = [&](const Standard_Integer y, const Standard_Integer k) {
    return aTab[(y - myFirstPoint) * myDimension + k - 1];
  };
  auto dist = [&](const Standard_Integer y1, const Standard_Integer y2) {
    Standard_Real aD2 = 0.0;
    for (Standard_Integer k = 1; k <= myDimension; ++k)
      aD2 += (P(y2, k) - P(y1, k)) * (P(y2, k) - P(y1, k));
    return std::sqrt(aD2);
  };
  const Standard_Integer ic = nbConstraints() > 0 ? constraintOf(theIPnt) : 0;
  // Kind 1 is a tangency and kind 2 a curvature, and both store a tangent. A passage stores none,
  // so its slots must not be read.
  const Standard_Boolean hasTangent = ic > 0 && myConstraintKinds->Value(2 * ic) >= 1;

  Standard_Real w = 1.0;
  math_Vector   V(1, myDimension, 0.0);
  if (myNbPoints < 3)
  {
    // Two points: the chord, unless a tangent is given.
    if (hasTangent)
      w = 0.0;
    else
      for (Standard_Integer k = 1; k <= myDimension; ++k)
        V(k) = P(myLastPoint, k) - P(myFirstPoint, k);
  }
  else if (theIPnt == myFirstPoint || theIPnt == myLastPoint)
  {
    // The last point uses the last three points, the first one the first three. b stays 0 when a
    // is too small, which sends both degenerate cases to the plain difference below.
    const Standard_Integer y1 = theIPnt == myFirstPoint ? myFirstPoint : myLastPoint - 2;
    const Standard_Real    a = dist(y1, y1 + 1), b = a > THE_EPS_CONFUSION ? dist(y1 + 1, y1 + 2) : 0.0;
    for (Standard_Integer k = 1; k <= myDimension; ++k)
    {
      const Standard_Real q1 = P(y1, k), q2 = P(y1 + 1, k), q3 = P(y1 + 2, k);
      if (b > THE_EPS_CONFUSION)
      {
        // The derivative of the parabola through the three points at the
        // parameters 0, a / (a + b), 1.
        const Standard_Real t = a / (a + b), s = 1.0 / (t * (1.0 - t));
        // With a = b the middle parameter t is 0.5 and s is 4. Coordinates 0, 1, 0 then give 4 at
        // the first point and -4 at the last, the end slopes of 4u(1 - u).
        if (theIPnt == myFirstPoint)
          V(k) = ((t * t - 1.0) * q1 + q2 - t * t * q3) * s;
        else
        {
          const Standard_Real e = t * (t - 2.0);
          V(k)                  = ((e + 1.0) * q1 - q2 - e * q3) * s;
        }
      }
      else
        V(k) = theIPnt == myFirstPoint ? q2 - q1 : q3 - q2;
    }
  }
  else
    for (Standard_Integer k = 1; k <= myDimension; ++k)
      V(k) = P(theIPnt + 1, k) - P(theIPnt - 1, k);
  // Scaled before the averaging, so that the estimate and the given tangent count by direction and
  // not by the spacing of the points.
  normalise(V);

  theVTang = V * w;
  if (hasTangent)
  {
    // The unit tangents of the constraint, 3D points then 2D points.
    const Standard_Integer j0 = 2 * myDimension * (ic - 1);
    Standard_Integer       c  = 1;
    for (Standard_Integer p = 0; p < myNbP3d; ++p)
      for (Standard_Integer k = 1; k <= 3; ++k)
        theVTang(c++) += myTabConstraints->Value(j0 + 6 * p + k);
    for (Standard_Integer q = 0; q < myNbP2d; ++q)
      for (Standard_Integer k = 1; k <= 2; ++k)
        theVTang(c++) += myTabConstraints->Value(j0 + 6 * myNbP3d + 4 * q + k);
    const Standard_Real aWeight = w + 1.0;
    // The sum is divided by the weights used: 2 when an estimate took part, 1 when two points left
    // just the given tangent. The last step then brings the mean back to unit length.
    theVTang.Divide(aWeight);
  }
  normalise(theVTang);
}

// Takes the change of the unit tangent per unit of parameter between the two tangents handed in.
// The gap has to match the points they belong to: one interval at an end and two inside, which is
// how InitCriterionEstimations chooses them.
void AppDef_Variational::EstSecnd(const Standard_Integer theIPnt, const math_Vector& theVTang1,
                                  const math_Vector& theVTang2, const Standard_Real theLength,
                                  math_Vector& theVScnd) const
{
  const TColStd_Array1OfReal& u = myParameters->Array1();
  Standard_Real               g = 0.0;
  if (theIPnt == myFirstPoint)
    g = u(theIPnt + 1) - u(theIPnt);
  else if (theIPnt == myLastPoint)
    g = u(theIPnt) - u(theIPnt - 1);
  else
    g = u(theIPnt + 1) - u(theIPnt - 1);
  // For coinciding parameters the plain difference is used, so no division by a vanishing gap
  // takes place.
  const Standard_Real h = g <= THE_EPS_NORM ? 1.0 : 1.0 / g;
  theVScnd              = (theVTang2 - theVTang1) * h;

  const Standard_Integer ic = nbConstraints() > 0 ? constraintOf(theIPnt) : 0;
  // The stored curvature vector is the change of the unit tangent per unit of length. Multiplied
  // by the length it becomes the change per unit of parameter, comparable to the quotient above,
  // and the two are averaged.
  if (ic > 0 && myConstraintKinds->Value(2 * ic) == 2)
  {
    const Standard_Integer j0 = 2 * myDimension * (ic - 1);
    Standard_Integer       c  = 1;
    for (Standard_Integer p = 0; p < myNbP3d; ++p)
      for (Standard_Integer k = 1; k <= 3; ++k)
        theVScnd(c++) += theLength * myTabConstraints->Value(j0 + 6 * p + 3 + k);
    for (Standard_Integer q = 0; q < myNbP2d; ++q)
      for (Standard_Integer k = 1; k <= 2; ++k)
        theVScnd(c++) += theLength * myTabConstraints->Value(j0 + 6 * myNbP3d + 4 * q + 2 + k);
    theVScnd.Divide(2.0);
  }
}

// Chooses the number of elements and their knots so that the conditions are spread evenly and no
// element gets more than it can hold. It loads elements alternately from the left and from the
// right end.
void AppDef_Variational::InitCutting(const Handle(PLib_Base)& theBase, const Standard_Real theCurvTol,
                                     Handle(FEmTool_Curve)& theCurve) const
{
  const Standard_Integer nc = nbConstraints();
  std::vector<Standard_Integer> kk(static_cast<size_t>(nc) + 2, 0);
  Standard_Integer              kmax = -1, K = 0;
  for (Standard_Integer i = 1; i <= nc; ++i)
  {
    // The kind plus one is the number of conditions on each coordinate: 1 for a passage, 2 with a
    // tangent and 3 with a curvature. The entries 0 and nc + 1 stay 0 and stand for the two ends.
    kk[static_cast<size_t>(i)] = std::abs(myConstraintKinds->Value(2 * i)) + 1;
    kmax                       = std::max(kmax, kk[static_cast<size_t>(i)]);
    K += kk[static_cast<size_t>(i)];
  }
  const Standard_Integer aFree = myMaxDegree - myContinuityOrder;
  // The conditions of one point cannot be shared out between elements, so a point that needs more
  // than one element can hold makes the task impossible.
  if (kmax > aFree)
    Standard_ConstructionError::Raise("AppDef_Variational::InitCutting");
  // Elements are first planned below their capacity, to leave freedom for the smoothing. Degree 14
  // with order 2 has capacity 12 and a planned load of 9, so 20 conditions ask for 3 elements. If
  // just 2 are allowed, the load rises to 10 and 2 are enough.
  Standard_Integer nl = std::max(aFree - (myMaxDegree + 1) / 4, myContinuityOrder + 1);
  auto             ceilDiv = [](const Standard_Integer a, const Standard_Integer b) { return (a + b - 1) / b; };
  Standard_Integer ne      = ceilDiv(K, nl);
  while (ne > myMaxSegment && nl < aFree)
  {
    ++nl;
    ne = ceilDiv(K, nl);
  }
  // Even full elements cannot take the conditions within the permitted number of segments.
  if (ne > myMaxSegment)
    Standard_ConstructionError::Raise("AppDef_Variational::InitCutting");

  theCurve                    = new FEmTool_Curve(myDimension, ne, theBase, theCurvTol);
  TColStd_Array1OfReal& aKnot = theCurve->Knots();
  const Standard_Real   aU0 = myParameters->Value(myFirstPoint), aU1 = myParameters->Value(myLastPoint);
  aKnot(1)                  = aU0;
  aKnot(ne + 1)             = aU1;
  // The parameters of the constraints, with the two ends as 0 and nc + 1.
  auto par = [&](const Standard_Integer i) {
    if (i < 1)
      return aU0;
    if (i > nc)
      return aU1;
    return myParameters->Value(myConstraintKinds->Value(2 * i - 1));
  };

  // c is the rounded-up mean load and np the number of elements that carry it, the others being
  // planned with one less. 20 conditions on 3 elements give c = 7 and np = 2, since 7 + 7 + 6 =
  // 20.
  Standard_Integer c = (K - 1) / ne + 1, np = ne - (c * ne - K);
  Standard_Integer il = 0, ir = nc + 1, cl = 0, cr = 0, x = 1, e = 0;
  while (ne - e > 1)
  {
    ++x;
    ++e;
    if (np == 0)
      --c;
    while (cl < c && il < ir)
      cl += kk[static_cast<size_t>(++il)];
    if (cl == c)
    {
      cl       = 0;
      // The element is filled exactly by constraint il, so the knot goes halfway to the next
      // constraint. For the last fully loaded element it goes onto the constraint itself, if that
      // lies beyond the previous knot.
      aKnot(x) = (np == 1 && par(il) > aKnot(x - 1)) ? par(il) : (par(il) + par(il + 1)) / 2.0;
    }
    else
    {
      // The last constraint brought more than fits. The knot is put on it and the surplus counts
      // for the next element: loads of 2 and 3 against c = 4 leave 1 to carry over.
      cl -= c;
      aKnot(x) = par(il);
    }
    if (--np == 0)
      --c;
    if (ne - e == 1)
      break;
    ++e;
    while (cr < c && il < ir)
      cr += kk[static_cast<size_t>(--ir)];
    // Mirrors the left knot number: x = 2 belongs to knot ne, the first one inside from the right
    // end.
    const Standard_Integer xr = ne + 2 - x;
    if (cr == c)
    {
      cr        = 0;
      aKnot(xr) = (par(ir) + par(ir - 1)) / 2.0;
    }
    else
    {
      // Mirror of the left side: on the constraint when it lies before the
      // knot placed to its right.
      cr -= c;
      aKnot(xr) = par(ir) < aKnot(xr + 1) ? par(ir) : (par(ir) + par(ir - 1)) / 2.0;
    }
  }

  // Knots that do not exceed their left neighbour move between it and the
  // next distinct constraint parameter (or the last knot).
  for (Standard_Integer y = 2; y <= ne; ++y)
    if (aKnot(y) <= aKnot(y - 1))
    {
      Standard_Real aNext = aKnot(ne + 1);
      // The constraints are in ascending order, so the first one beyond the previous knot is the
      // nearest and the search can stop there.
      for (Standard_Integer i = 1; i <= nc; ++i)
        if (par(i) > aKnot(y - 1))
        {
          aNext = std::min(aNext, par(i));
          break;
        }
      aKnot(y) = (aKnot(y - 1) + aNext) / 2.0;
    }
  // The condition is negated so that a knot that is not a number is caught as well. Elements of
  // zero length would later lead to a division by half their length.
  for (Standard_Integer y = 2; y <= ne + 1; ++y)
    if (!(aKnot(y) > aKnot(y - 1)))
      Standard_ConstructionError::Raise("AppDef_Variational::InitCutting");
}

namespace
{
// An auxiliary vector not parallel to theT: theT with 1 added to its
// coordinates one after the other.
Standard_Boolean FindNonParallel(const gp_Vec& theT, gp_Vec& theV)
{
  // For T = (1, 0, 0) the first step gives (2, 0, 0), which is still parallel; the second gives
  // (2, 1, 0) with a cross product of length 1 and is accepted. The additions accumulate in theV.
  theV = theT;
  theV.SetX(theV.X() + 1.0);
  if (theV.Crossed(theT).Magnitude() > 1.e-12)
    return Standard_True;
  theV.SetY(theV.Y() + 1.0);
  if (theV.Crossed(theT).Magnitude() > 1.e-12)
    return Standard_True;
  theV.SetZ(theV.Z() + 1.0);
  return theV.Crossed(theT).Magnitude() > 1.e-12;
}

// (|T|^2 I - T T^t) theta
gp_Vec curvatureTerm(const gp_Vec& theT, const gp_Vec& theTheta)
{
  // Removes from theTheta its part along theT and scales by the squared length of theT. For a unit
  // tangent and a normal to it, the result is that normal.
  return theT.SquareMagnitude() * theTheta - theT.Dot(theTheta) * theT;
}
} // namespace

// Builds unit normals to a stored tangent, onto which the curvature equations project: two for a
// 3D point, perpendicular to each other, and one for a 2D point. theBegin is the slot in the
// normal tables and theJndex the slot of the tangent, which has to be written before the call.
// Passages need no normals and return true at once.
Standard_Boolean AppDef_Variational::InitTthetaF(const Standard_Integer theNDimen,
                                                 const AppParCurves_Constraint theTypCon,
                                                 const Standard_Integer theBegin, const Standard_Integer theJndex)
{
  if (theNDimen != 2 && theNDimen != 3)
    return Standard_False;
  if (theTypCon != AppParCurves_ConstraintTangency && theTypCon != AppParCurves_ConstraintCurvature)
    return Standard_True;
  const gp_Vec T(myTabConstraints->Value(theJndex), myTabConstraints->Value(theJndex + 1),
                 theNDimen == 3 ? myTabConstraints->Value(theJndex + 2) : 0.0);
  // In 2D the normal to the plane serves as the auxiliary vector, which turns the tangent by a
  // quarter: (1, 0) gives (0, 1). In 3D it is replaced by a vector that is not parallel to the
  // tangent.
  gp_Vec V(0.0, 0.0, 1.0);
  if (theNDimen == 3 && !FindNonParallel(T, V))
    return Standard_False;
  const gp_Vec aTheta1 = V.Crossed(T).Normalized();
  myTheta->SetValue(theBegin, aTheta1.X());
  myTheta->SetValue(theBegin + 1, aTheta1.Y());
  gp_Vec aTheta2;
  if (theNDimen == 3)
  {
    aTheta2 = T.Crossed(aTheta1).Normalized();
    myTheta->SetValue(theBegin + 2, aTheta1.Z());
    myTheta->SetValue(theBegin + 3, aTheta2.X());
    myTheta->SetValue(theBegin + 4, aTheta2.Y());
    myTheta->SetValue(theBegin + 5, aTheta2.Z());
  }
  // The second table is filled for curvature constraints alone, as AssemblingConstraints reads it
  // just for them.
  if (theTypCon == AppParCurves_ConstraintCurvature)
  {
    const gp_Vec aF1 = curvatureTerm(T, aTheta1);
    myFTheta->SetValue(theBegin, aF1.X());
    myFTheta->SetValue(theBegin + 1, aF1.Y());
    if (theNDimen == 3)
    {
      const gp_Vec aF2 = curvatureTerm(T, aTheta2);
      myFTheta->SetValue(theBegin + 2, aF1.Z());
      myFTheta->SetValue(theBegin + 3, aF2.X());
      myFTheta->SetValue(theBegin + 4, aF2.Y());
      myFTheta->SetValue(theBegin + 5, aF2.Z());
    }
  }
  return Standard_True;
}

//=================================================================================================
// Numerics of one run
//=================================================================================================

Standard_Boolean AppDef_Variational::Optimization(Handle(AppDef_SmoothCriterion)& theJ, FEmTool_Assembly& theA,
                                                  const Standard_Boolean theToAssemble, const Standard_Real theEpsDeg,
                                                  Handle(FEmTool_Curve)& theCurve,
                                                  const TColStd_Array1OfReal& theParameters) const
{
  // Performs one solve: sum the element matrices and gradients, add the constraints, solve for the
  // coefficients and store them in theCurve, then lower the degree of elements that can spare it.
  // With theToAssemble false, the matrix, its decomposition and the constraints are kept from the
  // last call and only the right side is renewed.
  const Standard_Integer w = theCurve->Base()->WorkDegree(), n = theCurve->NbElements(), d = theCurve->Dimension();
  math_Matrix            H(0, w, 0, w);
  math_Vector            G(0, w), S(1, theA.NbGlobVar());
  Handle(FEmTool_HAssemblyTable) anAssTable;
  // Maps the local coefficients of the elements to the global unknowns. InputVector needs the same
  // table to spread the solution back over the elements.
  theA.GetAssemblyTable(anAssTable);
  const Standard_Real    aCBLONG = theJ->EstLength();
  const Standard_Integer nc      = nbConstraints();

  auto anAssemble = [&]() {
    if (theToAssemble)
      theA.NullifyMatrix();
    theA.NullifyVector();
    for (Standard_Integer e = 1; e <= n; ++e)
    {
      if (theToAssemble)
      {
        // The matrix is computed once per element and added for each coordinate, since the
        // coordinates share it and are not coupled through the criterion. Only the gradient
        // differs from one coordinate to the next.
        theJ->Hessian(e, 1, 1, H);
        for (Standard_Integer k = 1; k <= d; ++k)
          theA.AddMatrix(e, k, k, H);
      }
      for (Standard_Integer k = 1; k <= d; ++k)
      {
        theJ->Gradient(e, k, G);
        theA.AddVector(e, k, G);
      }
    }
    // The constraints depend on the knots and parameters but not on the gradient, so they are
    // rebuilt just with the matrix.
    if (theToAssemble && nc > 0)
      AssemblingConstraints(theCurve, theParameters, aCBLONG, theA);
  };
  anAssemble();
  if (theToAssemble)
  {
    // Elements holding fewer points than coefficients leave directions that
    // only the smoothing weighs.  At a tight tolerance its weight falls below
    // the rounding of the distance term and the decomposition breaks down:
    // the distance is then weighed less, step by step, until the system can
    // be solved, and then by a margin more, so that the directions the
    // smoothing alone decides are no longer ruled by rounding.  The weights
    // the solve needed stay in the criterion.
    auto anEase = [&](const Standard_Real theFactor) {
      Standard_Real aWQuadratic = 0.0, aWQuality = 0.0;
      theJ->GetWeight(aWQuadratic, aWQuality);
      // The factors multiply up, as each call starts from the weight already lowered. If the
      // second easing succeeds, the weight stands at 0.01 of its start and the margin takes it to
      // 1.e-6. The system is then built anew, because the weight is part of the matrix.
      theJ->SetWeight(aWQuadratic * theFactor, aWQuality, myCriteriumWeight[0], myCriteriumWeight[1],
                      myCriteriumWeight[2]);
      anAssemble();
      return theA.Solve();
    };
    Standard_Boolean isSolved = theA.Solve();
    if (!isSolved)
    {
      for (Standard_Integer k = 0; !isSolved && k < THE_NB_EASINGS; ++k)
        isSolved = anEase(THE_EASING);
      if (isSolved)
        isSolved = anEase(THE_EASING_MARGIN);
    }
    if (!isSolved)
      return Standard_False;
  }
  theA.Solution(S);
  // The criterion is switched to the new curve before it receives the solution, so that the
  // coefficients go there and the previous curve keeps its own.
  theJ->SetCurve(theCurve);
  theJ->InputVector(S, anAssTable);

  // Elements holding a constraint point strictly inside keep every degree.
  const TColStd_Array1OfReal& aKnots = theCurve->Knots();
  // Shift between point numbers and the index base of the parameters. With a first point of 5 and
  // parameters from 1 it is -4, so point 7 reads entry 3.
  const Standard_Integer      o      = theParameters.Lower() - myFirstPoint;
  Standard_Integer            c      = 1, aNewDegree = 0;
  Standard_Real               anErr = 0.0;
  for (Standard_Integer e = 1; e <= n; ++e)
  {
    Standard_Boolean isHeld = Standard_False;
    if (nc > 0)
    {
      // c moves forward together with the elements and does not restart, which relies on
      // constraints and parameters both ascending. A constraint on the left knot is passed over,
      // since it does not lie strictly inside.
      while (c < nc && theParameters(o + myConstraintKinds->Value(2 * c - 1)) <= aKnots(e))
        ++c;
      const Standard_Real t = theParameters(o + myConstraintKinds->Value(2 * c - 1));
      isHeld                = aKnots(e) < t && t < aKnots(e + 1);
    }
    if (isHeld)
    {
      // Dropping high-degree terms would change the curve at an inner constraint and break it.
      // Elements without such a point are reduced within theEpsDeg.
      if (theCurve->Degree(e) < w)
        theCurve->SetDegree(e, w);
    }
    else
      theCurve->ReduceDegree(e, theEpsDeg, aNewDegree, anErr);
  }
  return Standard_True;
}

// Writes the constraints as linear equations on the coefficients. A passage gives one equation per
// coordinate, a tangency one more per coordinate, and a curvature adds two per 3D point and one
// per 2D point. The numbering groups the equations by point and then by coordinate.
void AppDef_Variational::AssemblingConstraints(const Handle(FEmTool_Curve)& theCurve,
                                               const TColStd_Array1OfReal& theParameters,
                                               const Standard_Real theCBLONG, FEmTool_Assembly& theA) const
{
  const Standard_Integer w = theCurve->Base()->WorkDegree(), n = theCurve->NbElements();
  const Standard_Integer d = theCurve->Dimension();
  TColStd_Array1OfReal   A0(0, w), A1(0, w), A2(0, w);
  A0.Init(0.0);
  A1.Init(0.0);
  A2.Init(0.0);
  // F0, F1 and F2 are views on the storage of A0, A1 and A2, so that what the base writes into the
  // arrays and the scaling below show up in the vectors without a copy.
  math_Vector            F0(&A0(0), 0, w), F1(&A1(0), 0, w), F2(&A2(0), 0, w), aF(0, w);
  const Standard_Integer nc = nbConstraints();
  // rv counts the rows one coordinate needs. One passage and one curvature constraint on a single
  // 3D point give rv = 2 + 0 + 1 = 3 and r3 = 3 * 3 + 2 = 11: rows 1 to 3 for x, 4 to 6 for y, 7
  // to 9 for z and 10 to 11 for the curvature. The rows of the 2D points start after b2.
  const Standard_Integer rv = nc + myNbTangPoints + myNbCurvPoints;
  const Standard_Integer r3 = 3 * rv + 2 * myNbCurvPoints, r2 = 2 * rv + myNbCurvPoints, b2 = r3 * myNbP3d;
  const Standard_Integer nt = 6 * myNbP3d + 2 * myNbP2d;
  const Standard_Integer o  = theParameters.Lower() - myFirstPoint;
  Standard_Integer       v = 0, k3 = 3 * rv, k2 = 2 * rv;
  const Handle(PLib_HermitJacobi) aBase = Handle(PLib_HermitJacobi)::DownCast(theCurve->Base());
  const Standard_Integer          nh    = aBase->NivConstr() + 1;
  const TColStd_Array1OfReal&     aKnots = theCurve->Knots();
  const TColStd_Array1OfReal&     aTab   = myTabPoints->Array1();
  const TColStd_Array1OfReal&     aCons  = myTabConstraints->Array1();
  auto eq3 = [&](const Standard_Integer theV, const Standard_Integer k, const Standard_Integer p) {
    return theV + (p - 1) * r3 + (k - 1) * rv;
  };
  auto eq2 = [&](const Standard_Integer theV, const Standard_Integer k, const Standard_Integer q) {
    return b2 + theV + (q - 1) * r2 + (k - 1) * rv;
  };

  theA.NullifyConstraint();
  Standard_Integer ce = 1;
  for (Standard_Integer i = 1; i <= nc; ++i)
  {
    const Standard_Integer p = myConstraintKinds->Value(2 * i - 1), r = myConstraintKinds->Value(2 * i);
    const Standard_Real    t = theParameters(o + p);
    // Finds the first element whose right knot is not below t, so a constraint on a knot belongs
    // to the element on its left. The search resumes at the previous element because the
    // constraints ascend.
    for (Standard_Integer e = ce; e <= n;)
    {
      ++e;
      if (t <= aKnots(e))
      {
        ce = e - 1;
        break;
      }
    }
    const Standard_Real u0 = aKnots(ce), u1 = aKnots(ce + 1);
    // The base works on [-1, 1], so t is mapped there with half the element length a and its
    // middle b. In the element [0.2, 0.6], t = 0.5 gives a = 0.2, b = 0.4 and s = 0.5.
    const Standard_Real a = (u1 - u0) / 2.0, b = (u1 + u0) / 2.0, s = (t - b) / a;
    if (r == 0)
      aBase->D0(s, A0);
    else if (r == 1)
      aBase->D1(s, A0, A1);
    else
      aBase->D2(s, A0, A1, A2);
    for (Standard_Integer k = 1; k < nh; ++k)
    {
      // The first 2 * nh coefficients are end values and end derivatives in the curve parameter,
      // those of the left end and then those of the right. A derivative of order k in the local
      // parameter is a to the power k times larger, hence the factor. Order 0 needs none.
      const Standard_Real aScale = std::pow(a, k);
      for (TColStd_Array1OfReal* anA : {&A0, &A1, &A2})
      {
        (*anA)(k) *= aScale;
        (*anA)(k + nh) *= aScale;
      }
    }
    // Chain rule: a derivative in the local parameter divided by a is the derivative in the curve
    // parameter, and the second one is divided by a twice.
    if (r >= 1)
      F1.Multiply(1.0 / a);
    if (r == 2)
      F2.Multiply(1.0 / (a * a));

    // Passage.
    ++v;
    // q numbers the coordinates of the multipoint through both loops, while j follows the same
    // layout in the point table.
    Standard_Integer j = d * (p - myFirstPoint), q = 0;
    for (Standard_Integer pt = 1; pt <= myNbP3d; ++pt, j += 3)
      for (Standard_Integer k = 1; k <= 3; ++k)
        theA.AddConstraint(eq3(v, k, pt), ce, ++q, F0, aTab(j + k));
    for (Standard_Integer pt = 1; pt <= myNbP2d; ++pt, j += 2)
      for (Standard_Integer k = 1; k <= 2; ++k)
        theA.AddConstraint(eq2(v, k, pt), ce, ++q, F0, aTab(j + k));

    // Tangency: the first derivative along the unit tangent scaled by the
    // length estimate.
    if (r >= 1)
    {
      ++v;
      // j now runs through the constraint table, where a 3D point takes 6 values and a 2D point 4,
      // the tangent first in each.
      j = 2 * d * (i - 1);
      q = 0;
      for (Standard_Integer pt = 1; pt <= myNbP3d; ++pt, j += 6)
        for (Standard_Integer k = 1; k <= 3; ++k)
          theA.AddConstraint(eq3(v, k, pt), ce, ++q, F1, theCBLONG * aCons(j + k));
      for (Standard_Integer pt = 1; pt <= myNbP2d; ++pt, j += 4)
        for (Standard_Integer k = 1; k <= 2; ++k)
          theA.AddConstraint(eq2(v, k, pt), ce, ++q, F1, theCBLONG * aCons(j + k));
    }

    // Curvature: the second derivative projected on the normals of the
    // tangent.
    if (r == 2)
    {
      // The extra 3 skips the tangent of a 3D point to reach its curvature vector. Before the 2D
      // loop j is lowered by 1, because a 2D tangent has just 2 values.
      j                  = 2 * d * (i - 1) + 3;
      Standard_Integer ot = nt * (i - 1), m = k3 + 1;
      q                  = 0;
      // A curve run through with speed L has a second derivative whose normal part is the
      // curvature times L squared. The given curvature is scaled the same way before it is
      // compared.
      const Standard_Real aL2 = theCBLONG * theCBLONG;
      for (Standard_Integer pt = 1; pt <= myNbP3d; ++pt, m += r3, j += 6, ot += 6)
      {
        Standard_Real s1 = 0.0, s2 = 0.0;
        for (Standard_Integer k = 1; k <= 3; ++k)
        {
          s1 += aCons(j + k) * myTheta->Value(ot + k);
          s2 += aCons(j + k) * myTheta->Value(ot + 3 + k);
        }
        s1 *= aL2;
        s2 *= aL2;
        for (Standard_Integer k = 1; k <= 3; ++k)
        {
          ++q;
          aF = F2 * myFTheta->Value(ot + k);
          // Three calls build one equation, one per coordinate, so the right side is given with
          // the first call alone and is counted once.
          theA.AddConstraint(m, ce, q, aF, k == 1 ? s1 : 0.0);
          aF = F2 * myFTheta->Value(ot + 3 + k);
          theA.AddConstraint(m + 1, ce, q, aF, k == 1 ? s2 : 0.0);
        }
      }
      j -= 1;
      m = b2 + k2 + 1;
      for (Standard_Integer pt = 1; pt <= myNbP2d; ++pt, m += r2, j += 4, ot += 2)
      {
        Standard_Real s1 = 0.0;
        for (Standard_Integer k = 1; k <= 2; ++k)
          s1 += aCons(j + k) * myTheta->Value(ot + k);
        s1 *= aL2;
        for (Standard_Integer k = 1; k <= 2; ++k)
        {
          ++q;
          aF = F2 * myFTheta->Value(ot + k);
          theA.AddConstraint(m, ce, q, aF, k == 1 ? s1 : 0.0);
        }
      }
      // The next curvature constraint writes after the rows just used: two per 3D point and one
      // per 2D point.
      k3 += 2;
      k2 += 1;
    }
  }
}

// Moves the parameter of each multipoint towards the foot of its perpendicular on the curve by
// Newton steps, and gathers the errors there. theQuaErr and theAveErr are plain sums, left for the
// caller to average. The parameters and their projections are indexed from 1, the distances from
// their own lower bound.
void AppDef_Variational::Project(const Handle(FEmTool_Curve)& theC, const TColStd_Array1OfReal& theTi,
                                 TColStd_Array1OfReal& theProjTi, TColStd_Array1OfReal& theDistance,
                                 Standard_Integer& theNumPoints, Standard_Real& theMaxErr, Standard_Real& theQuaErr,
                                 Standard_Real& theAveErr, const Standard_Integer theNbIterations) const
{
  constexpr Standard_Real aProgress = 1.e-9, aSmallest = 1.e-12;
  theMaxErr = theQuaErr = theAveErr = 0.0;
  // A perfect fit names the first point.
  theNumPoints = 1;
  TColStd_Array1OfReal aVal(1, myDimension), aD1(1, myDimension), aD2(1, myDimension);
  const Standard_Real* aTab = &myTabPoints->Value(1);
  auto distance             = [&](const Standard_Real* theP) {
    Standard_Real aS = 0.0;
    for (Standard_Integer i = 1; i <= myDimension; ++i)
      aS += (aVal(i) - theP[i - 1]) * (aVal(i) - theP[i - 1]);
    return std::sqrt(aS);
  };
  for (Standard_Integer k = 1; k <= theProjTi.Length(); ++k)
  {
    const Standard_Real* P = aTab + (k - 1) * myDimension;
    Standard_Real        t = theTi(k);
    theC->D0(t, aVal);
    Standard_Real    aDist = distance(P);
    Standard_Integer s = 0, z = 0;
    for (;;)
    {
      ++z;
      const Standard_Real t0 = t, aDist0 = aDist;
      theC->D2(t, aD2);
      theC->D1(t, aD1);
      Standard_Real f1 = 0.0, f2 = 0.0;
      for (Standard_Integer i = 1; i <= myDimension; ++i)
      {
        const Standard_Real g = aVal(i) - P[i - 1];
        // f1 is half the derivative of the squared distance and f2 the derivative of f1. The sums
        // take in all coordinates, so the curves of the multipoint share one parameter.
        f1 += g * aD1(i);
        f2 += aD1(i) * aD1(i) + g * aD2(i);
      }
      if (std::abs(f2) < aSmallest)
        break;
      // The step is held inside [0, 1], the range of the curve, so points beyond an end are
      // measured against that end.
      t = std::min(1.0, std::max(0.0, t - f1 / f2));
      theC->D0(t, aVal);
      aDist                    = distance(P);
      const Standard_Real aGain = aDist0 - aDist;
      // A step that makes the distance worse is undone and ends the search, since Newton may run
      // towards a maximum. Thus the distance can grow by less than aProgress in a step at most.
      if (aGain <= -aProgress)
      {
        t     = t0;
        aDist = aDist0;
        theC->D0(t, aVal);
        break;
      }
      // Two steps in a row without noticeable gain end the search; a real gain resets the count.
      // theNbIterations bounds the steps in any case.
      s = aGain <= aProgress ? s + 1 : 0;
      if (s >= 2 || z >= theNbIterations)
        break;
    }
    theProjTi(k)                             = t;
    theDistance(theDistance.Lower() + k - 1) = aDist;
    if (aDist > theMaxErr)
    {
      theMaxErr    = aDist;
      theNumPoints = k;
    }
    theQuaErr += aDist * aDist;
    theAveErr += aDist;
  }
  // Turns the position counted from 1 into the point number of the line. With a first point of 5,
  // position 3 becomes 7.
  theNumPoints += myFirstPoint - 1;
}

// Replaces knots and parameters by relative lengths along the curve, so that equal steps stand for
// roughly equal distances. Lengths are computed at sample points and interpolated linearly in
// between, which saves one integration per point. theTi has to be ascending. The coefficients stay
// as they were, so the curve afterwards serves to supply knots for the next one.
void AppDef_Variational::ACR(Handle(FEmTool_Curve)& theCurve, TColStd_Array1OfReal& theTi,
                             const Standard_Integer theDecima) const
{
  constexpr Standard_Real aTol = 1.e-8;
  const Standard_Integer  a = theTi.Lower(), b = theTi.Upper();
  TColStd_Array1OfReal&   aKnots = theCurve->Knots();
  const Standard_Integer  ka = aKnots.Lower(), kb = aKnots.Upper();
  // The curve is measured as it is on entry; the new knots are written at
  // the end.
  const TColStd_Array1OfReal anOld(aKnots);
  TColStd_Array1OfReal       aNew(anOld);
  // Lengths from the first knot, relative to the whole length: an
  // increasing map of the knot range onto [0, 1].
  Standard_Real aCbLong = 0.0;
  theCurve->Length(anOld(ka), anOld(kb), aCbLong);
  auto relLength = [&](const Standard_Real u) {
    // A curve without length cannot be measured by length, so the old parameters are mapped
    // linearly onto [0, 1].
    if (aCbLong <= 0.0)
      return (u - anOld(ka)) / (anOld(kb) - anOld(ka));
    Standard_Real aL = 0.0;
    theCurve->Length(anOld(ka), std::max(anOld(ka), std::min(u, anOld(kb))), aL);
    return aL / aCbLong;
  };

  if (b > a)
  {
    const Standard_Integer nc = nbConstraints();
    // A sample is taken at the first point at or past each of theDecima equal steps, v being the
    // next threshold. Constraint points are sampled too, pc being the position of the next one, or
    // b + 1 when none is left.
    const Standard_Real    h  = (theTi(b) - theTi(a)) / theDecima;
    Standard_Real          v  = theTi(a) + h;
    Standard_Integer       ic = 1, pc = nc > 0 ? myConstraintKinds->Value(1) - myFirstPoint + a : b + 1;
    // The last sample: relative length l at parameter tau, position pi,
    // element ie0.
    Standard_Real    l = 0.0, tau = anOld(ka);
    Standard_Integer pi = a, ie = ka, ie0 = ka;
    // Maps the knots ie0 + 1..theIe and the positions pi + 1..theX - 1
    // linearly from [tau, u] onto [l, theUNew].
    auto mapBetween = [&](const Standard_Real u, const Standard_Real theUNew, const Standard_Integer theIe,
                          const Standard_Integer theX) {
      const Standard_Real rho = u > tau ? 1.0 / (u - tau) : 0.0, delta = theUNew - l;
      for (Standard_Integer y = ie0 + 1; y <= theIe; ++y)
        aNew(y) = l + ((anOld(y) - tau) * rho) * delta;
      for (Standard_Integer y = pi + 1; y < theX; ++y)
        theTi(y) = l + ((theTi(y) - tau) * rho) * delta;
    };
    theTi(a) = 0.0;
    for (Standard_Integer x = a + 1; x <= b; ++x)
    {
      while (pc < x)
      {
        if (ic < nc)
          pc = myConstraintKinds->Value(2 * (++ic) - 1) - myFirstPoint + a;
        else
        {
          pc = b + 1;
          break;
        }
      }
      Standard_Real u = theTi(x);
      if (u >= v || x == pc)
      {
        // A point within a hundredth of a step of the end is replaced by the end itself. The
        // positions jumped over are then filled by mapBetween.
        if (theTi(b) - u <= 0.01 * h)
        {
          x = b;
          u = theTi(b);
        }
        const Standard_Real aUNew = relLength(u);
        // Advances past the knots before u, so that mapBetween moves them with the same line as
        // the points around them. The last knot is left out, because it is set to 1 at the end.
        while (anOld(ie + 1) < u && ie < kb - 1)
          ++ie;
        mapBetween(u, aUNew, ie, x);
        theTi(x) = aUNew;
        l        = aUNew;
        ie0      = ie;
        tau      = u;
        pi       = x;
      }
      if (u >= v)
      {
        // Moves the threshold past u, even if several steps were jumped: with h = 0.25, v = 0.25
        // and u = 0.6 the quotient 1.4 is rounded up to 2 and v becomes 0.75. The small term moves
        // v on when u equals it.
        v += std::ceil((u - v + aTol) / h) * h;
        if (v > 1.0 - aTol)
          v = 1.0;
      }
    }
    // The knots and positions after the last sample up to the end.
    if (pi < b || ie0 < kb - 1)
      mapBetween(anOld(kb), 1.0, kb - 1, b + 1);
  }
  // The ends are set exactly. Written this late, aKnots could not disturb the length measurements,
  // which needed the curve with its old knots.
  theTi(a) = 0.0;
  theTi(b) = 1.0;
  aNew(ka) = 0.0;
  aNew(kb) = 1.0;
  aKnots   = aNew;
}

// Finds the interval of an ascending array that holds theX and returns its left index. theFlag is
// -1 or 1 outside the range, with the end index returned. A value on an entry belongs to the
// interval on its left unless theTol moves it: in 0, 0.5, 1 the value 0.5 gives 1 with tolerance 0
// and 2 with 1.e-12.
Standard_Integer AppDef_Variational::FindParameterIndex(const Standard_Real theX, const TColStd_Array1OfReal& theP,
                                                        const Standard_Real theTol, Standard_Integer& theFlag)
{
  theFlag = 0;
  if (theX < theP(theP.Lower()))
  {
    theFlag = -1;
    return theP.Lower();
  }
  if (theX > theP(theP.Upper()))
  {
    theFlag = 1;
    return theP.Upper();
  }
  Standard_Integer lo = theP.Lower(), hi = theP.Upper();
  while (lo + 1 < hi)
  {
    const Standard_Integer mid = (lo + hi) / 2;
    if (theP(lo) <= theX && theX <= theP(mid))
      hi = mid;
    else
      lo = mid;
  }
  return std::abs(theX - theP(hi)) < theTol ? hi : lo;
}

// Proposes one new knot for each element that kept theDegree, a sign that its degree could not be
// reduced. theNbElm counts the elements reached so far and is also the index of the next free
// slot, so a second call continues where the first stopped, up to the bound of theNewKnots.
void AppDef_Variational::CollectNewKnots(const TColStd_Array1OfReal& theP, const Handle(FEmTool_Curve)& theCurve,
                                         const Standard_Integer theDegree, Standard_Integer& theNbElm,
                                         TColStd_Array1OfReal& theNewKnots)
{
  const TColStd_Array1OfReal& aKnots = theCurve->Knots();
  for (Standard_Integer e = 1; e <= theCurve->NbElements() && theNbElm < theNewKnots.Upper(); ++e)
  {
    if (theCurve->Degree(e) != theDegree)
      continue;
    ++theNbElm;
    const Standard_Real k0 = aKnots(e), k1 = aKnots(e + 1);
    Standard_Integer    aFlag = 0;
    Standard_Integer    i1    = FindParameterIndex(k0, theP, 1.e-12, aFlag);
    if (aFlag != 0)
      i1 = theP.Lower();
    else if (theP(i1) < k0)
      ++i1; // the left end of the interval lies in the previous element
    Standard_Integer i2 = FindParameterIndex(k1, theP, 1.e-12, aFlag);
    if (aFlag != 0)
      i2 = theP.Upper();
    Standard_Real aCut = (k0 + k1) / 2.0;
    if (i2 - i1 >= 1)
    {
      const Standard_Integer mid = (i1 + i2) / 2;
      // mu is twice the median parameter in the element, so the cut lies between the middle of the
      // element and the median. On [0, 1] with parameters 0.1, 0.2 and 0.3, mu is 0.4 and the cut
      // (1 + 0.4) / 4 = 0.35. Cuts thus lean towards the points.
      const Standard_Real    mu  = (i1 + i2) % 2 == 0 ? 2.0 * theP(mid) : theP(mid) + theP(mid + 1);
      aCut                       = (k0 + k1 + mu) / 4.0;
      if (!(aCut > k0 && aCut < k1))
        aCut = (k0 + k1) / 2.0;
    }
    theNewKnots(theNbElm) = aCut;
  }
}

// Builds the knots of a finer curve and leaves its coefficients to the next solve. theOutCurve is
// set only when theIsCut comes back true. The early return also keeps the bounds of aNewKnots
// valid, as they need fewer than myMaxSegment elements.
void AppDef_Variational::SplitCurve(const Handle(FEmTool_Curve)& theInCurve, const TColStd_Array1OfReal& theTi,
                                    const Standard_Real theCurveTol, Handle(FEmTool_Curve)& theOutCurve,
                                    Standard_Boolean& theIsCut) const
{
  const Standard_Integer m = theInCurve->NbElements();
  theIsCut                 = Standard_False;
  if (m >= myMaxSegment)
    return;
  Standard_Integer     aNbElm = m;
  TColStd_Array1OfReal aNewKnots(m + 1, myMaxSegment);
  const Standard_Integer w = theInCurve->Base()->WorkDegree();
  // Elements of full degree are served first, those one degree lower with the segments that are
  // left.
  CollectNewKnots(theTi, theInCurve, w, aNbElm, aNewKnots);
  CollectNewKnots(theTi, theInCurve, w - 1, aNbElm, aNewKnots);
  if (aNbElm <= m)
    return;
  theIsCut                    = Standard_True;
  theOutCurve                 = curveLike(theInCurve, aNbElm, theCurveTol);
  TColStd_Array1OfReal& aOut  = theOutCurve->Knots();
  const TColStd_Array1OfReal& anIn = theInCurve->Knots();
  for (Standard_Integer i = 1; i <= m + 1; ++i)
    aOut(i) = anIn(i);
  // The new knots are appended behind the m + 1 old ones and then sorted in. New knot i goes to
  // place i + 1, as there is one more knot than elements.
  for (Standard_Integer i = m + 1; i <= aNbElm; ++i)
    aOut(i + 1) = aNewKnots(i);
  sortAscending(aOut);
}

// Lowers the maximum error by repeating the run with heavier weights on the bad points and, if
// allowed, one more element at the worst point. Each pass works on a new criterion and a new
// curve, which replace theJ and theCurve when the pass is accepted. False means that a system
// could not be solved.
Standard_Boolean AppDef_Variational::Adjusting(Handle(AppDef_SmoothCriterion)& theJ, Standard_Real& theWQuadratic,
                                               Standard_Real& theWQuality, Handle(FEmTool_Curve)& theCurve,
                                               TColStd_Array1OfReal& theEcarts)
{
  const Standard_Integer N = myLastPoint - myFirstPoint + 1, nc = nbConstraints();
  if (N <= nc)
    return Standard_True; // every point constrained: nothing left to weigh
  const Standard_Real  aCurveTol = 1.e-6 * theJ->EstLength() / N;
  TColStd_Array1OfReal aWeights(myFirstPoint, myLastPoint);
  aWeights.Init(1.0);
  const Standard_Real alpha = theWQuality * 0.9, beta = theWQuality * 0.88;
  // The root mean square error over the points without a constraint; constrained ones lie on the
  // curve and would dilute it.
  Standard_Real       sigma = std::sqrt(myCriterium[0] / (N - nc));
  for (Standard_Integer z = 1;; ++z)
  {
    Standard_Real vocri[4];
    std::copy(myCriterium, myCriterium + 4, vocri);
    const Standard_Real anOldMax = myMaxError, anOldAverage = myAverageError;
    if (sigma > alpha)
      theWQuadratic *= sigma / alpha;
    for (Standard_Integer y = myFirstPoint; y <= myLastPoint; ++y)
      if (theEcarts(y) > alpha)
        aWeights(y) *= 3.0 * (theEcarts(y) - beta) / theWQuality + 1.0;

    Handle(FEmTool_Curve)       aCNew;
    const Standard_Integer      ne     = theCurve->NbElements();
    const TColStd_Array1OfReal& aKnots = theCurve->Knots();
    if (ne < myMaxSegment && myWithCutting)
    {
      // Forced cut at the worst point.
      const Standard_Real u     = myParameters->Value(myMaxErrorIndex);
      Standard_Integer    aFlag = 0;
      const Standard_Integer k = FindParameterIndex(u, aKnots, 0.0, aFlag);
      // The mean of the element's middle and the worst parameter, thus strictly inside: on [0,
      // 0.4] with u = 0.1 the cut is 0.15. Tolerance 0 makes the index the left end of an
      // interval, so k + 1 exists.
      const Standard_Real    aCut = (aKnots(k) + aKnots(k + 1) + 2.0 * u) / 4.0;
      aCNew                       = curveLike(theCurve, ne + 1, aCurveTol);
      TColStd_Array1OfReal& aNew  = aCNew->Knots();
      for (Standard_Integer i = 1; i <= k; ++i)
        aNew(i) = aKnots(i);
      aNew(k + 1) = aCut;
      for (Standard_Integer i = k + 1; i <= ne + 1; ++i)
        aNew(i + 1) = aKnots(i);
    }
    else
    {
      aCNew = curveLike(theCurve, ne, aCurveTol);
      aCNew->Knots() = aKnots;
    }

    Handle(AppDef_SmoothCriterion) aJNew = new AppDef_LinearCriteria(myMultiLine, myFirstPoint, myLastPoint);
    // The new criterion knows nothing of the old one, so length, estimates, parameters and weights
    // are handed over before TheMotor reads them.
    aJNew->EstLength()                   = theJ->EstLength();
    Standard_Real E1 = 0.0, E2 = 0.0, E3 = 0.0;
    theJ->GetEstimation(E1, E2, E3);
    aJNew->SetEstimation(E1, E2, E3);
    aJNew->SetParameters(myParameters);
    aJNew->SetWeight(theWQuadratic, theWQuality, myCriteriumWeight[0], myCriteriumWeight[1], myCriteriumWeight[2]);
    aJNew->SetWeight(aWeights);
    aJNew->SetCurve(aCNew);
    if (!TheMotor(aJNew, theWQuadratic, theWQuality, aCNew, theEcarts))
      return Standard_False;

    sigma                     = std::sqrt(myCriterium[0] / (N - nc));
    // Some loss of smoothness is accepted in return for a smaller error. If the old root is 1 and
    // the error falls from 0.05 to 0.03, lambda is 1.08 and the limit 1.134.
    const Standard_Real lambda = std::sqrt(vocri[1]) + (anOldMax - myMaxError) * 4.0;
    const Standard_Boolean isRejected =
      (myMaxError > theWQuality && myMaxError > anOldMax * 1.01) || std::sqrt(myCriterium[1]) > lambda * 1.05;
    // theJ and theCurve still hold the previous pass, since the new results went to aJNew and
    // aCNew. The pass counts as finished and not as failed, hence true.
    if (isRejected)
    {
      std::copy(vocri, vocri + 4, myCriterium);
      myMaxError     = anOldMax;
      myAverageError = anOldAverage;
      return Standard_True;
    }
    theJ     = aJNew;
    theCurve = aCNew;
    theJ->SetCurve(theCurve);
    if ((z >= 2 && aCNew->NbElements() == myMaxSegment) || myMaxError < theWQuality)
      return Standard_True;
  }
}

//=================================================================================================
// The run
//=================================================================================================

Standard_Boolean AppDef_Variational::TheMotor(Handle(AppDef_SmoothCriterion)& theJ, const Standard_Real,
                                              const Standard_Real theWQuality, Handle(FEmTool_Curve)& theCurve,
                                              TColStd_Array1OfReal& theEcarts)
{
  // Runs cycles of smoothing, projection and cutting until no element is cut or a cut brings too
  // little. VOCRI and M0 hold the criteria and maximum error of the last accepted state, VALCRI
  // and ERRMAX those of the current one. Results are written to the members only after the last
  // cycle.
  const Standard_Real    WQ = theWQuality;
  const Standard_Integer N  = myNbPoints, K = nbConstraints();
  // The huge start values make the first solve count as an improvement, so it is not rejected for
  // want of something to compare it with.
  Standard_Real          VOCRI[3] = {1.e37, 1.e37, 1.e37}, VALCRI[3] = {0.0, 0.0, 0.0};
  Standard_Real          M0 = 1.e37, ERRMAX = 1.e37, ERRQUA = 0.0, ERRMOY = 0.0;
  Standard_Integer       NumPnt = myFirstPoint;

  Standard_Real e1 = 0.0, e2 = 0.0, e3 = 0.0;
  theJ->GetEstimation(e1, e2, e3);
  const Standard_Real m1 = 1.e-8, m2 = (e1 + 1.e-8) * 1.e-6, m3 = m2;
  // Points on a straight line give estimates of 0 for the second and third term. The floors keep
  // them positive; the projection loop compares the criteria with them.
  theJ->SetEstimation(std::max(e1, m1), std::max(e2, m2), std::max(e3, m3));

  Handle(FEmTool_Curve)         CCurrent = theCurve, COld = CCurrent, CNew;
  Handle(TColStd_HArray1OfReal) CurrentTi = new TColStd_HArray1OfReal(1, N);
  for (Standard_Integer i = 1; i <= N; ++i)
    CurrentTi->SetValue(i, myParameters->Value(myFirstPoint + i - 1));
  // A copy of the values, as CurrentTi is sorted and remapped in place.
  Handle(TColStd_HArray1OfReal) OldTi = new TColStd_HArray1OfReal(CurrentTi->Array1());
  Handle(TColStd_HArray1OfReal) NewTi;
  Standard_Real                 CBLONG = theJ->EstLength(), L0 = CBLONG;

  const Handle(TColStd_HArray2OfInteger) aDependence = theJ->DependenceTable();
  theJ->SetCurve(CCurrent);
  std::unique_ptr<FEmTool_Assembly> anAss(new FEmTool_Assembly(aDependence->Array2(), theJ->AssemblyTable()));

  auto newCurve = [&](const Standard_Real theTol) {
    Handle(FEmTool_Curve) aC = curveLike(CCurrent, CCurrent->NbElements(), theTol);
    aC->Knots()              = CCurrent->Knots();
    return aC;
  };
  auto reparameterise = [&]() {
    // Projection may have swapped neighbouring parameters, while ACR and the walks over the
    // constraints need them ascending. The length is taken before ACR, which changes the knots and
    // with them what the curve measures.
    sortAscending(CurrentTi->ChangeArray1());
    CBLONG           = curveLength(CCurrent);
    theJ->EstLength() = CBLONG;
    ACR(CCurrent, CurrentTi->ChangeArray1(), 4);
  };

  Standard_Real    tol = 1.e-6 * CBLONG / N;
  Standard_Boolean P   = Standard_False;
  for (Standard_Boolean isCycling = Standard_True; isCycling;)
  {
    // A. Start of a cycle.
    Standard_Boolean A  = Standard_True;
    Standard_Integer it = 0;
    theJ->SetCurve(CCurrent);

    // B. Smoothing loop.
    Standard_Boolean isEnded = Standard_False;
    for (Standard_Boolean isSmoothing = Standard_True; isSmoothing;)
    {
      tol  = 1.e-6 * CBLONG / N;
      CNew = newCurve(tol);
      theJ->SetParameters(CurrentTi);
      // The error allowed when a degree is reduced: a tenth of the quality, but no more than a
      // thousandth of the length. Quality 0.01 and length 100 give 0.001.
      const Standard_Real dtol = std::min(0.1 * WQ, 0.001 * CBLONG);
      if (!Optimization(theJ, *anAss, A, dtol, CNew, CurrentTi->Array1()))
        return Standard_False;
      A                    = Standard_False;
      // A positive return makes the next pass assemble the matrix again; a value of 2 is also
      // needed for another pass at all.
      const Standard_Integer r = theJ->QualityValues(m1, m2, m3, VALCRI[0], VALCRI[1], VALCRI[2]);
      if (r > 0)
        A = Standard_True;
      theJ->ErrorValues(ERRMAX, ERRQUA, ERRMOY);
      // Projection pays off only when the curve is already near the points, here with a root mean
      // square error below twice the quality. Far away the parameters are kept, as the nearest
      // point could be on a wrong part of the curve.
      P = std::sqrt(ERRQUA / N) < 2.0 * WQ && myNbIterations > 1;
      if (P)
      {
        NewTi = new TColStd_HArray1OfReal(1, N);
        Project(CNew, CurrentTi->Array1(), NewTi->ChangeArray1(), theEcarts, NumPnt, ERRMAX, ERRQUA, ERRMOY, 2);
      }
      else
        NewTi = CurrentTi;

      // Scores the improvement: each comparison that holds adds 1, with the stricter ones adding
      // to the milder. Errors count only while the accepted maximum is above the quality.
      Standard_Integer s = 0;
      if (M0 > WQ)
      {
        s += (0.95 * M0 > ERRMAX) + (0.8 * M0 > ERRMAX) + (WQ > ERRMAX);
        s += (0.99 * M0 > ERRMAX && 1.1 * WQ > ERRMAX);
      }
      s += (0.975 * VOCRI[0] > VALCRI[0]) + (0.9 * VOCRI[0] > VALCRI[0]);
      s += (0.95 * VOCRI[1] > VALCRI[1]) + (0.8 * VOCRI[1] > VALCRI[1]);
      s += (0.95 * VOCRI[2] > VALCRI[2]) + (0.8 * VOCRI[2] > VALCRI[2]);
      s += (VOCRI[1] > 1.e-9 && VOCRI[2] > 1.e-9 && VALCRI[1] / VOCRI[1] + 2.0 * VALCRI[2] / VOCRI[2] < 2.8);

      // Reached after a cut that did not pay: the curve, parameters and figures saved before the
      // cut come back and the cycles end. Later passes of the same cycle are not undone here.
      if (s < 2 && it == 0)
      {
        std::copy(VOCRI, VOCRI + 3, VALCRI);
        ERRMAX    = M0;
        CBLONG    = L0;
        CCurrent  = COld;
        CurrentTi = OldTi;
        isEnded   = Standard_True;
        break;
      }
      std::copy(VALCRI, VALCRI + 3, VOCRI);
      L0        = CBLONG;
      M0        = ERRMAX;
      CCurrent  = CNew;
      CurrentTi = NewTi;
      ++it;
      isSmoothing = it < 5 && r == 2 && s > 0;
      if (isSmoothing && P)
      {
        reparameterise();
        // New parameters and knots change the matrix, so it cannot be reused.
        A = Standard_True;
      }
    }
    if (isEnded)
      break;

    // C. Projection loop.
    if (myNbIterations > 1 && P)
    {
      // Starts at 2 because the smoothing loop counts as the first iteration.
      for (Standard_Integer k = 2;; ++k)
      {
        std::copy(VALCRI, VALCRI + 3, VOCRI);
        M0   = ERRMAX;
        L0   = CBLONG;
        COld = CCurrent;
        // Copies the values and not the handle, because reparameterise changes the array in place
        // and the old parameters may be needed again.
        OldTi->ChangeArray1() = CurrentTi->Array1();
        reparameterise();
        tol  = 1.e-6 * CBLONG / N;
        CNew = newCurve(tol);
        theJ->SetParameters(CurrentTi);
        const Standard_Real dtol = std::min(0.1 * WQ, 0.001 * CBLONG);
        if (!Optimization(theJ, *anAss, Standard_True, dtol, CNew, CurrentTi->Array1()))
          return Standard_False;
        CCurrent = CNew;
        theJ->QualityValues(m1, m2, m3, VALCRI[0], VALCRI[1], VALCRI[2]);
        NewTi = new TColStd_HArray1OfReal(1, N);
        Project(CCurrent, CurrentTi->Array1(), NewTi->ChangeArray1(), theEcarts, NumPnt, ERRMAX, ERRQUA, ERRMOY, 2);
        // Scores the deterioration. An error above the quality adds 1 when it grew by more than 5
        // percent and another when it more than doubled; one halved takes 1 off. A criterion adds
        // 1 when it exceeds its estimate and grew by more than 10 percent. With all points
        // constrained the error is left out.
        Standard_Integer d = 0;
        if (K < N)
        {
          d += (ERRMAX > WQ && ERRMAX > 1.05 * M0) + (ERRMAX > WQ && ERRMAX > 2.0 * M0);
          d -= (M0 > WQ && 0.5 * M0 >= ERRMAX);
        }
        Standard_Real E[3];
        theJ->GetEstimation(E[0], E[1], E[2]);
        for (Standard_Integer i = 0; i < 3; ++i)
          d += (VALCRI[i] > E[i] && VALCRI[i] > 1.1 * VOCRI[i]);
        // Two signs of deterioration end the loop with the saved state; a single one is tolerated.
        if (d >= 2)
        {
          std::copy(VOCRI, VOCRI + 3, VALCRI);
          ERRMAX                    = M0;
          CBLONG                    = L0;
          CCurrent                  = COld;
          CurrentTi->ChangeArray1() = OldTi->Array1();
          break;
        }
        CurrentTi = NewTi;
        if (k >= myNbIterations)
          break;
      }
    }

    // D. Cutting.
    isCycling = Standard_False;
    if (CCurrent->NbElements() < myMaxSegment && myWithCutting)
    {
      std::copy(VALCRI, VALCRI + 3, VOCRI);
      M0                    = ERRMAX;
      // Saved for the next cycle, which may find that the cut brought too little and return to
      // this state.
      COld                  = CCurrent;
      OldTi->ChangeArray1() = CurrentTi->Array1();
      TColStd_Array1OfReal& T = CurrentTi->ChangeArray1();
      sortAscending(T);
      if (T(1) != 0.0 || T(N) != 1.0)
      {
        const Standard_Real f = 1.0 / (T(N) - T(1));
        // The inner values are remapped first, since they need the old T(1); the ends are
        // overwritten after that.
        for (Standard_Integer i = 2; i < N; ++i)
          T(i) = (T(i) - T(1)) * f;
        T(1) = 0.0;
        T(N) = 1.0;
      }
      Standard_Boolean isCut = Standard_False;
      SplitCurve(CCurrent, T, tol, CNew, isCut);
      if (isCut)
      {
        CCurrent = CNew;
        theJ->SetCurve(CNew);
        // The number of unknowns depends on the number of elements, so the assembly has to be
        // built anew after the criterion has received the cut curve.
        anAss.reset(new FEmTool_Assembly(aDependence->Array2(), theJ->AssemblyTable()));
        isCycling = Standard_True;
      }
    }
  }

  // Final step.
  NewTi = new TColStd_HArray1OfReal(1, N);
  // More steps than the 2 used during the run, because these parameters and distances are the ones
  // reported and handed to Adjusting.
  Project(CCurrent, CurrentTi->Array1(), NewTi->ChangeArray1(), theEcarts, NumPnt, ERRMAX, ERRQUA, ERRMOY, 10);
  theCurve          = CCurrent;
  theJ->EstLength() = CBLONG;
  for (Standard_Integer i = 1; i <= N; ++i)
    myParameters->SetValue(myFirstPoint + i - 1, NewTi->Value(i));
  // The first entry stays a sum of squares, whereas the three criteria are stored as roots.
  // Adjusting relies on the former when it divides by the number of free points.
  myCriterium[0] = ERRQUA;
  for (Standard_Integer i = 0; i < 3; ++i)
    myCriterium[i + 1] = std::sqrt(VALCRI[i]);
  myMaxError      = ERRMAX;
  myMaxErrorIndex = NumPnt;
  // Constrained points lie on the curve and add next to nothing to the sum, so the mean is taken
  // over the others. When there are no others, it is taken over the constrained ones, which avoids
  // dividing by 0.
  myAverageError  = N > K ? ERRMOY / (N - K) : ERRMOY / K;
  return Standard_True;
}

void AppDef_Variational::Approximate()
{
  // Runs the smoothing and converts its curve to a B-spline. myIsDone turns true at the very end,
  // so leaving early at any step keeps the accessors raising.
  if (!myIsCreated)
    StdFail_NotDone::Raise("");
  TColStd_Array1OfReal anEcarts(myFirstPoint, myLastPoint);
  Standard_Real        aWQuadratic = 0.0, aWQuality = 0.0;
  mySmoothCriterion->GetWeight(aWQuadratic, aWQuality);
  Handle(FEmTool_Curve) aCurve;
  mySmoothCriterion->GetCurve(aCurve);
  // A system that no easing of the weights makes solvable leaves the
  // smoothing not done.
  myIsDone = Standard_False;
  if (!TheMotor(mySmoothCriterion, aWQuadratic, aWQuality, aCurve, anEcarts))
    return;
  // Adjusting is reserved for the maximum-error mode with the tolerance still exceeded. It may
  // replace mySmoothCriterion and aCurve, so the conversion below reads aCurve only afterwards.
  if (myWithMinMax && myMaxError > myTolerance
      && !Adjusting(mySmoothCriterion, aWQuadratic, aWQuality, aCurve, anEcarts))
    return;

  // Conversion to poles, sized by the curve's own element count.
  const Standard_Integer           n      = aCurve->NbElements();
  Handle(TColStd_HArray2OfReal)    anIntervals = new TColStd_HArray2OfReal(1, n, 1, 2);
  Handle(TColStd_HArray1OfInteger) aNbCoeff    = new TColStd_HArray1OfInteger(1, n);
  Handle(TColStd_HArray1OfReal)    aCoeff =
    new TColStd_HArray1OfReal(1, (myMaxDegree + 1) * n * myDimension, 0.0);
  Handle(TColStd_HArray1OfReal) aTrue = new TColStd_HArray1OfReal(aCurve->Knots());
  for (Standard_Integer e = 1; e <= n; ++e)
  {
    // The polynomials are expressed on [-1, 1] in each element, and aTrue gives the real knots
    // they are mapped to.
    anIntervals->SetValue(e, 1, -1.0);
    anIntervals->SetValue(e, 2, 1.0);
    // One more coefficient than the degree, which may differ between elements after the reduction.
    // The coefficient table has room for myMaxDegree + 1 in each.
    aNbCoeff->SetValue(e, aCurve->Degree(e) + 1);
  }
  aCurve->GetPolynom(aCoeff->ChangeArray1());
  const Convert_CompPolynomialToPoles aConverter(n, myContinuityOrder, myDimension, myMaxDegree, aNbCoeff, aCoeff,
                                                 anIntervals, aTrue);
  if (!aConverter.IsDone())
    return;
  Handle(TColStd_HArray2OfReal)    aPoles;
  Handle(TColStd_HArray1OfInteger) aMults;
  aConverter.Poles(aPoles);
  aConverter.Knots(myKnots);
  aConverter.Multiplicities(aMults);
  AppParCurves_Array1OfMultiPoint aTabMU(1, aConverter.NbPoles());
  TColgp_Array1OfPnt              aTabP3d(1, std::max(1, myNbP3d));
  TColgp_Array1OfPnt2d            aTabP2d(1, std::max(1, myNbP2d));
  for (Standard_Integer j = 1; j <= aConverter.NbPoles(); ++j)
  {
    // A row of aPoles is one pole of the multi-curve, its columns following the point layout with
    // the 3D coordinates before the 2D ones. c therefore runs on from the first loop into the
    // second.
    Standard_Integer c = aPoles->LowerCol();
    for (Standard_Integer k = 1; k <= myNbP3d; ++k, c += 3)
      aTabP3d(k) = gp_Pnt(aPoles->Value(j, c), aPoles->Value(j, c + 1), aPoles->Value(j, c + 2));
    for (Standard_Integer k = 1; k <= myNbP2d; ++k, c += 2)
      aTabP2d(k) = gp_Pnt2d(aPoles->Value(j, c), aPoles->Value(j, c + 1));
    // The multipoint is built by the constructor for the dimensions present, so the one-slot dummy
    // array of an absent dimension does not become a point of the result.
    if (myNbP3d != 0 && myNbP2d != 0)
      aTabMU(j) = AppParCurves_MultiPoint(aTabP3d, aTabP2d);
    else if (myNbP2d != 0)
      aTabMU(j) = AppParCurves_MultiPoint(aTabP2d);
    else
      aTabMU(j) = AppParCurves_MultiPoint(aTabP3d);
  }
  myMBSpCurve = AppParCurves_MultiBSpCurve(aTabMU, myKnots->Array1(), aMults->Array1());
  myIsDone    = Standard_True;
}
