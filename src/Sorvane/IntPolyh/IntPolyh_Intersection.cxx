/*
 * Builds triangle meshes of two surfaces, finds the triangles that meet and chains them into
 * section lines and tangent zones. The constructors prepare the result arrays and run perform(),
 * which tries a standard meshing first and, when that gives few couples, four meshings with
 * shifted points. PerformMaillage() runs the mesher's steps in their fixed order for each meshing.
 * The meshers that are kept append to the same two result arrays. MergeCouples() has to run before
 * the shifted meshers are chained, because chaining passes over the couples it flags.
 */
#include <IntPolyh_Intersection.hxx>

#include <IntPolyh_MaillageAffinage.hxx>

#include <cmath>
#include <utility>

namespace
{
// Up to this many couples a standard mesh is chained as it is; below it
// the shifted meshes are tried.
const Standard_Integer THE_FEW_COUPLES = 10;
// Up to this many couples a mesh is always accepted.
const Standard_Integer THE_ACCEPTED_COUPLES = 200;
// Beyond this absolute cosine two triangles count as parallel.
const Standard_Real THE_PARALLEL_COSINE = 0.996;

void readPoint(const IntPolyh_StartPoint& theSP, Standard_Real& x, Standard_Real& y, Standard_Real& z,
               Standard_Real& u1, Standard_Real& v1, Standard_Real& u2, Standard_Real& v2)
{
  x  = theSP.X();
  y  = theSP.Y();
  z  = theSP.Z();
  u1 = theSP.U1();
  v1 = theSP.V1();
  u2 = theSP.U2();
  v2 = theSP.V2();
}
} // namespace

// A first sample count of -1 makes PerformMaillage() call the mesher's constructor that takes no
// counts.
IntPolyh_Intersection::IntPolyh_Intersection(const Handle(Adaptor3d_HSurface)& S1,
                                             const Handle(Adaptor3d_HSurface)& S2)
    : IntPolyh_Intersection(S1, -1, -1, S2, -1, -1)
{
}

IntPolyh_Intersection::IntPolyh_Intersection(const Handle(Adaptor3d_HSurface)& S1, const Standard_Integer NbSU1,
                                             const Standard_Integer NbSV1, const Handle(Adaptor3d_HSurface)& S2,
                                             const Standard_Integer NbSU2, const Standard_Integer NbSV2)
    : myIsDone(Standard_False), myNbSectionLines(0), myNbTangentZones(0), mySectionLines(256),
      myTangentZones(256), myNbSU1(NbSU1), myNbSV1(NbSV1), myNbSU2(NbSU2), myNbSV2(NbSV2), mySurf1(S1),
      mySurf2(S2), myNbRegular1(0), myNbRegular2(0)
{
  // Both result arrays are initialised before Perform(), since the chaining writes into them.
  mySectionLines.Init(1000);
  myTangentZones.Init(10000);
  Perform();
}

// The array lengths are stored as sample counts, but a run on arrays reads the lengths again from
// its own parameters. The stored counts serve a later Perform() called without arrays.
IntPolyh_Intersection::IntPolyh_Intersection(const Handle(Adaptor3d_HSurface)& S1,
                                             const TColStd_Array1OfReal&       Upars1,
                                             const TColStd_Array1OfReal&       Vpars1,
                                             const Handle(Adaptor3d_HSurface)& S2,
                                             const TColStd_Array1OfReal&       Upars2,
                                             const TColStd_Array1OfReal&       Vpars2)
    : myIsDone(Standard_False), myNbSectionLines(0), myNbTangentZones(0), mySectionLines(256),
      myTangentZones(256), myNbSU1(Upars1.Length()), myNbSV1(Vpars1.Length()), myNbSU2(Upars2.Length()),
      myNbSV2(Vpars2.Length()), mySurf1(S1), mySurf2(S2), myNbRegular1(0), myNbRegular2(0)
{
  mySectionLines.Init(1000);
  myTangentZones.Init(10000);
  Perform(Upars1, Vpars1, Upars2, Vpars2);
}

void IntPolyh_Intersection::Perform()
{
  perform(nullptr);
}

void IntPolyh_Intersection::Perform(const TColStd_Array1OfReal& Upars1, const TColStd_Array1OfReal& Vpars1,
                                    const TColStd_Array1OfReal& Upars2, const TColStd_Array1OfReal& Vpars2)
{
  // Holds references to the caller's arrays, which perform() uses during the call and does not
  // keep.
  const Parameters aPars = {Upars1, Vpars1, Upars2, Vpars2};
  perform(&aPars);
}

void IntPolyh_Intersection::perform(const Parameters* thePars)
{
  myIsDone = Standard_True;
  Mesher           aStd, aFF, aFR, aRF, aRR;
  Standard_Integer aNbStd = 0, aNbAdv = 0;
  const Standard_Boolean isStdDone = PerformStd(thePars, aStd, aNbStd);
  Standard_Boolean       isAdvDone = Standard_False;
  if (isStdDone)
  {
    // With 11 couples or more the standard mesh is chained directly. With 0 to 10 the shifted
    // meshes are tried first, and the standard one is the fallback when one of them is refused or
    // when they find no couple.
    if (aNbStd > THE_FEW_COUPLES)
      aStd->StartPointsChain(mySectionLines, myTangentZones);
    else
    {
      isAdvDone = PerformAdv(thePars, aFF, aFR, aRF, aRR, aNbAdv);
      if (isAdvDone && aNbAdv > 0)
      {
        // Each mesher chains its own couples, so a pair found by several of them must already be
        // flagged in all but one.
        for (Mesher* aM : {&aFF, &aFR, &aRF, &aRR})
          (*aM)->StartPointsChain(mySectionLines, myTangentZones);
      }
      else if (aNbStd > 0)
        aStd->StartPointsChain(mySectionLines, myTangentZones);
    }
  }
  myNbSectionLines = mySectionLines.NbItems();
  myNbTangentZones = myTangentZones.NbItems();
  // The shifted meshings are tried after an accepted standard one, so a refused standard mesh is
  // what leads here.
  if (!isStdDone && !isAdvDone)
    myIsDone = Standard_False;
}

Standard_Boolean IntPolyh_Intersection::PerformStd(const Parameters* thePars, Mesher& theMesher,
                                                   Standard_Integer& theNbCouples)
{
  const Standard_Boolean isDone =
      PerformMaillage(thePars, Standard_False, Standard_False, Standard_False, theMesher);
  // A refused mesh counts as 0 couples, although its mesher still holds those it found.
  theNbCouples = isDone ? theMesher->GetArrayOfCouples().NbItems() : 0;
  return isDone;
}

Standard_Boolean IntPolyh_Intersection::PerformAdv(const Parameters* thePars, Mesher& theFF, Mesher& theFR,
                                                   Mesher& theRF, Mesher& theRR, Standard_Integer& theNbCouples)
{
  theNbCouples = 0;
  // The shifts and the meshers below are matched by position: k = 0 pushes surface 1 forward and
  // surface 2 backward and fills theFR. The first refusal stops the loop and leaves the later
  // meshers null, so the caller must not use the four after a false answer.
  const std::pair<Standard_Boolean, Standard_Boolean> aShifts[4] = {
      {Standard_True, Standard_False}, {Standard_False, Standard_True},
      {Standard_True, Standard_True}, {Standard_False, Standard_False}};
  Mesher* aMeshers[4] = {&theFR, &theRF, &theFF, &theRR};
  for (int k = 0; k < 4; ++k)
    if (!PerformMaillage(thePars, Standard_True, aShifts[k].first, aShifts[k].second, *aMeshers[k]))
      return Standard_False;
  // The sum is taken before merging, so a pair found by several meshes is counted several times.
  for (Mesher* aM : aMeshers)
    theNbCouples += (*aM)->GetArrayOfCouples().NbItems();
  if (theNbCouples > 0)
    MergeCouples(theFF->GetArrayOfCouples(), theFR->GetArrayOfCouples(), theRF->GetArrayOfCouples(),
                 theRR->GetArrayOfCouples(), myNbRegular1, myNbRegular2);
  return Standard_True;
}

Standard_Boolean IntPolyh_Intersection::PerformMaillage(const Parameters* thePars, const Standard_Boolean isShifted,
                                                        const Standard_Boolean isFwd1,
                                                        const Standard_Boolean isFwd2, Mesher& theMesher)
{
  if (thePars != nullptr)
    theMesher.reset(new IntPolyh_MaillageAffinage(mySurf1, thePars->U1.Length(), thePars->V1.Length(), mySurf2,
                                                  thePars->U2.Length(), thePars->V2.Length(), 0));
  else if (myNbSU1 == -1)
    theMesher.reset(new IntPolyh_MaillageAffinage(mySurf1, mySurf2, 0));
  else
    theMesher.reset(new IntPolyh_MaillageAffinage(mySurf1, myNbSU1, myNbSV1, mySurf2, myNbSU2, myNbSV2, 0));
  IntPolyh_MaillageAffinage& aM = *theMesher;

  // The whole sequence from the sampling (regular when isRegular) to the
  // couples; every step writes whole records, so a second run on the same
  // mesher starts afresh.
  const auto build = [&](const Standard_Boolean isRegular) {
    // Both surfaces need their points and boxes before CommonBox(), which compares the two boxes
    // and marks the points of both meshes.
    for (const Standard_Integer aSurf : {1, 2})
    {
      const Standard_Boolean isFwd = aSurf == 1 ? isFwd1 : isFwd2;
      if (isRegular && isShifted)
        aM.FillArrayOfPnt(aSurf, isFwd);
      else if (isRegular)
        aM.FillArrayOfPnt(aSurf);
      else if (isShifted)
        aM.FillArrayOfPnt(aSurf, isFwd, aSurf == 1 ? thePars->U1 : thePars->U2,
                          aSurf == 1 ? thePars->V1 : thePars->V2);
      else
        aM.FillArrayOfPnt(aSurf, aSurf == 1 ? thePars->U1 : thePars->U2, aSurf == 1 ? thePars->V1 : thePars->V2);
    }
    const Bnd_Box aBox2 = aM.GetBox(2), aBox1 = aM.GetBox(1);
    Standard_Real x0, y0, z0, x1, y1, z1;
    aM.CommonBox(aBox1, aBox2, x0, y0, z0, x1, y1, z1);
    // Edges and triangles are numbered by the same grid rule, and the triangles read the marks
    // CommonBox() put on the points, so these calls have to follow it.
    aM.FillArrayOfEdges(1);
    aM.FillArrayOfEdges(2);
    aM.FillArrayOfTriangles(1);
    aM.FillArrayOfTriangles(2);
    // Read before the refinement adds triangles. The four shifted meshes share the sample counts,
    // so an index below these numbers names the same grid cell half in all of them.
    myNbRegular1 = aM.GetArrayOfTriangles(1).NbItems();
    myNbRegular2 = aM.GetArrayOfTriangles(2).NbItems();
    aM.LinkEdges2Triangles();
    aM.TrianglesDeflectionsRefinementBSB();
    return aM.TriangleCompare();
  };

  Standard_Integer n = build(thePars == nullptr);
  if (!isShifted && n == 0)
  {
    // The enlarge flag acts through the regular sampling, so the second run samples regularly even
    // when parameter arrays were given. It is cleared afterwards so that the mesher is left in its
    // usual state.
    Standard_Boolean isEnlarged = Standard_True;
    aM.SetEnlargeZone(isEnlarged);
    n = build(Standard_True);
    isEnlarged = Standard_False;
    aM.SetEnlargeZone(isEnlarged);
  }

  // 150 couples pass whatever the mesh. With 300, a shifted mesh on regular samples passes when
  // each surface has more than 300 triangles, refined ones included.
  if (n <= THE_ACCEPTED_COUPLES)
    return Standard_True;
  const Standard_Integer aNbT1 = aM.GetArrayOfTriangles(1).NbItems(), aNbT2 = aM.GetArrayOfTriangles(2).NbItems();
  if (thePars == nullptr)
    return !isShifted || (n < aNbT1 && n < aNbT2);
  // On given parameters: too many nearly parallel couples mean the meshes
  // run along each other.
  const IntPolyh_ArrayOfCouples& aCouples = aM.GetArrayOfCouples();
  Standard_Integer               aNbParallel = 0;
  for (Standard_Integer i = 0; i < aCouples.NbItems(); ++i)
    if (std::fabs(aCouples.Value(i).AngleValue()) > THE_PARALLEL_COSINE)
      ++aNbParallel;
  return aNbParallel < aNbT1 && aNbParallel < aNbT2;
}

void IntPolyh_Intersection::MergeCouples(IntPolyh_ArrayOfCouples& A, IntPolyh_ArrayOfCouples& B,
                                         IntPolyh_ArrayOfCouples& C, IntPolyh_ArrayOfCouples& D,
                                         const Standard_Integer theNbRegular1,
                                         const Standard_Integer theNbRegular2)
{
  // By decreasing number of couples; equal counts keep their order.
  IntPolyh_ArrayOfCouples* anArrays[4] = {&A, &B, &C, &D};
  // Neighbours are swapped on a strictly smaller count. Swapping equal counts as well would change
  // their order and keep the loop running for ever.
  for (Standard_Boolean isSwapped = Standard_True; isSwapped;)
  {
    isSwapped = Standard_False;
    for (int k = 0; k + 1 < 4; ++k)
      if (anArrays[k]->NbItems() < anArrays[k + 1]->NbItems())
      {
        std::swap(anArrays[k], anArrays[k + 1]);
        isSwapped = Standard_True;
      }
  }
  const auto isRegular = [&](const IntPolyh_Couple& theC) {
    return theC.FirstValue() >= 0 && theC.FirstValue() < theNbRegular1 && theC.SecondValue() >= 0
           && theC.SecondValue() < theNbRegular2;
  };
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 4; ++j)
    {
      IntPolyh_ArrayOfCouples& aFirst = *anArrays[i];
      IntPolyh_ArrayOfCouples& aLater = *anArrays[j];
      for (Standard_Integer c = 0; c < aFirst.NbItems(); ++c)
      {
        const IntPolyh_Couple& aC = aFirst.Value(c);
        // A flagged couple is the copy of one in an earlier array, which has already flagged the
        // copies in all later arrays.
        if (aC.AnalyseFlagValue() == 1 || !isRegular(aC))
          continue;
        for (Standard_Integer d = 0; d < aLater.NbItems(); ++d)
        {
          IntPolyh_Couple& aD = aLater.ChangeValue(d);
          if (aD.AnalyseFlagValue() != 1 && aD.FirstValue() == aC.FirstValue()
              && aD.SecondValue() == aC.SecondValue())
            aD.SetAnalyseFlag(1);
        }
      }
    }
}

Standard_Integer IntPolyh_Intersection::NbPointsInLine(const Standard_Integer IndexLine) const
{
  return mySectionLines.Value(IndexLine - 1).NbStartPoints();
}

void IntPolyh_Intersection::GetLinePoint(const Standard_Integer IndexLine, const Standard_Integer IndexPoint,
                                         Standard_Real& x, Standard_Real& y, Standard_Real& z, Standard_Real& u1,
                                         Standard_Real& v1, Standard_Real& u2, Standard_Real& v2,
                                         Standard_Real& incidence) const
{
  const IntPolyh_StartPoint& aSP = mySectionLines.Value(IndexLine - 1).Value(IndexPoint - 1);
  readPoint(aSP, x, y, z, u1, v1, u2, v2);
  incidence = aSP.GetAngle();
}

void IntPolyh_Intersection::GetTangentZonePoint(const Standard_Integer IndexLine, const Standard_Integer,
                                                Standard_Real& x, Standard_Real& y, Standard_Real& z,
                                                Standard_Real& u1, Standard_Real& v1, Standard_Real& u2,
                                                Standard_Real& v2) const
{
  readPoint(myTangentZones.Value(IndexLine - 1), x, y, z, u1, v1, u2, v2);
}
