/*
 * Finds the extrema of the distance between a point and a surface by sampling the surface and
 * running a root solver from the promising samples. Initialize binds the surface, the parameter
 * range and the sample counts, and must come before Perform, which can then be called for one
 * point after another. The grid mode starts from the local minima and maxima among nodes, segments
 * and cells, while the tree mode starts from the nearest or farthest node alone. Both modes hand
 * their starts to FindSolution, which solves on myFunc, and the result readers take the extrema
 * from that same myFunc.
 */
#include <Extrema_GenExtPS.hxx>

#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <NCollection_UBTreeFiller.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Vector.hxx>

#include <cfloat>
#include <vector>

namespace
{

typedef Extrema_GenExtPS::UBTreeOfSphere UBTreeOfSphere;

// Search of the tree of node spheres for one node: the selector keeps the
// best node so far in the caller's sphere (theSol) and prunes with the best
// distance so far.
class Bnd_SphereUBTreeSelector : public UBTreeOfSphere::Selector
{
public:
  Bnd_SphereUBTreeSelector(const Handle(Bnd_HArray1OfSphere)& theSpheres, Bnd_Sphere& theSol)
      : myTargetPnt(), mySpheres(theSpheres), mySol(theSol)
  {
  }

  // Must be called before the tree is searched: until then the target is the origin, and both
  // Reject and Accept measure from it.
  void SetTargetPnt(const gp_Pnt& thePnt) { myTargetPnt = thePnt; }

  const Bnd_Sphere& Solution() const { return mySol; }

protected:
  gp_Pnt                             myTargetPnt;
  // A reference to the caller's handle, not a handle of its own, so the caller's handle has to
  // outlive the selector.
  const Handle(Bnd_HArray1OfSphere)& mySpheres;
  // Accept writes straight into the caller's sphere, which is how PerformTree gets the answer. The
  // sphere must hold a real node before the search, because Accept compares against it from the
  // first call.
  Bnd_Sphere&                        mySol;
};

// The node nearest to the target.  A node replaces the solution only when
// strictly nearer.
class Bnd_SphereUBTreeSelectorMin : public Bnd_SphereUBTreeSelector
{
public:
  // With the best distance at RealLast no subtree is pruned until some node proves strictly nearer
  // than the caller's first solution.
  Bnd_SphereUBTreeSelectorMin(const Handle(Bnd_HArray1OfSphere)& theSpheres, Bnd_Sphere& theSol)
      : Bnd_SphereUBTreeSelector(theSpheres, theSol), myBestDist(RealLast())
  {
  }

  // Nothing in the sphere lies within the best distance.
  Standard_Boolean Reject(const Bnd_Sphere& theBnd) override
  {
    return theBnd.IsOut(myTargetPnt.XYZ(), myBestDist);
  }

  Standard_Boolean Accept(const Standard_Integer& theIndex) override
  {
    const Bnd_Sphere&   aSph  = mySpheres->Value(theIndex);
    // BuildTree gives node spheres a zero radius, so this is the distance to the surface point
    // itself.
    const Standard_Real aDist = aSph.Distance(myTargetPnt.XYZ());
    // Compared with mySol and not with myBestDist, since the two differ at the start: mySol is
    // already a node while myBestDist is still RealLast.
    if (aDist < mySol.Distance(myTargetPnt.XYZ()))
    {
      mySol = aSph;
      if (aDist < myBestDist)
        myBestDist = aDist;
      return Standard_True;
    }
    return Standard_False;
  }

private:
  Standard_Real myBestDist;
};

// The node farthest from the target.  A node replaces the solution only when
// strictly farther.
class Bnd_SphereUBTreeSelectorMax : public Bnd_SphereUBTreeSelector
{
public:
  // Zero is the matching start for a maximum: a sphere is then skipped only if it has no point
  // away from the target.
  Bnd_SphereUBTreeSelectorMax(const Handle(Bnd_HArray1OfSphere)& theSpheres, Bnd_Sphere& theSol)
      : Bnd_SphereUBTreeSelector(theSpheres, theSol), myBestDist(0.0)
  {
  }

  // Every point of the sphere lies within the best distance, so no node in
  // it can be farther.  (The nearest-point test would reject nearly every
  // subtree here.)
  Standard_Boolean Reject(const Bnd_Sphere& theBnd) override
  {
    Standard_Real aNear = 0.0, aFar = 0.0;
    theBnd.Distances(myTargetPnt.XYZ(), aNear, aFar);
    // With a best distance of 5, a subtree whose farthest point is at 4.8 is skipped. One that
    // reaches from 1 to 6 is searched, however near its closest point is.
    return aFar <= myBestDist;
  }

  Standard_Boolean Accept(const Standard_Integer& theIndex) override
  {
    const Bnd_Sphere&   aSph  = mySpheres->Value(theIndex);
    const Standard_Real aDist = aSph.Distance(myTargetPnt.XYZ());
    if (aDist > mySol.Distance(myTargetPnt.XYZ()))
    {
      mySol = aSph;
      if (aDist > myBestDist)
        myBestDist = aDist;
      return Standard_True;
    }
    return Standard_False;
  }

private:
  Standard_Real myBestDist;
};

// Grid lines from a knot vector on [theParMin, theParMax]: theParMin, then
// theDegree equal sub-steps per span (the mid-point only for degree 1)
// strictly inside the range, then theParMax.  theResult gets them only when
// there are at least theMinCount of them.
void FillKnotSamples(const TColStd_Array1OfReal& theKnots, const Standard_Integer theDegree,
                     const Standard_Real theParMin, const Standard_Real theParMax,
                     Handle(TColStd_HArray1OfReal)& theResult, const Standard_Integer theMinCount)
{
  const Standard_Real        anEps = Precision::Parametric(Precision::Confusion());
  std::vector<Standard_Real> aList;
  aList.reserve(static_cast<std::size_t>(theKnots.Length()) * static_cast<std::size_t>(Max(theDegree, 1)) + 2);
  aList.push_back(theParMin);
  Standard_Real aPrev = theParMin;
  for (Standard_Integer i = theKnots.Lower(); i < theKnots.Upper(); ++i)
  {
    const Standard_Real aK0 = theKnots(i);
    const Standard_Real aK1 = theKnots(i + 1);
    if (aK0 >= theParMax - anEps)
      break;
    // The span ends at or before the start of the range, so it has nothing to add.
    if (aK1 < theParMin + anEps)
      continue;
    // The step divides the whole span even when the range starts or ends inside it, so lines keep
    // their place relative to the knots. With degree 1 and knots 0, 1, 2 the lines are 0, 0.5,
    // 1.5, 2, and the inner knot is not among them.
    const Standard_Real aStep = (aK1 - aK0) / Max(theDegree, 2);
    for (Standard_Integer k = 1; k <= theDegree; ++k)
    {
      const Standard_Real aX = aK0 + k * aStep;
      // Stops short of the upper end because theParMax is appended after the loop; without the
      // margin it could appear twice.
      if (aX > theParMax - anEps)
        break;
      // aPrev starts at theParMin, so this one test drops both the sub-steps below the range and
      // those that repeat the last line.
      if (aX > aPrev + anEps)
      {
        aList.push_back(aX);
        aPrev = aX;
      }
    }
  }
  aList.push_back(theParMax);

  const Standard_Integer aCount = static_cast<Standard_Integer>(aList.size());
  // Too few lines leave theResult as it was. A handle that came in null stays null, and BuildGrid
  // then falls back on uniform lines.
  if (aCount < theMinCount)
    return;
  theResult = new TColStd_HArray1OfReal(1, aCount);
  for (Standard_Integer i = 1; i <= aCount; ++i)
    theResult->SetValue(i, aList[static_cast<std::size_t>(i - 1)]);
}

// Knots and degree of a basis curve, when it is a B-spline or a Bezier curve.
void FillCurveKnotSamples(const Adaptor3d_HCurve& theCurve, const Standard_Real theParMin,
                          const Standard_Real theParMax, Handle(TColStd_HArray1OfReal)& theResult,
                          const Standard_Integer theMinCount)
{
  if (theCurve.GetType() == GeomAbs_BSplineCurve)
  {
    const Handle(Geom_BSplineCurve) aBS = theCurve.BSpline();
    if (!aBS.IsNull())
      FillKnotSamples(aBS->Knots(), aBS->Degree(), theParMin, theParMax, theResult, theMinCount);
  }
  else if (theCurve.GetType() == GeomAbs_BezierCurve)
  {
    const Handle(Geom_BezierCurve) aBZ = theCurve.Bezier();
    if (!aBZ.IsNull())
    {
      // A Bezier curve has a single polynomial span, so its two end parameters serve as the knot
      // vector.
      TColStd_Array1OfReal aKnots(1, 2);
      aKnots(1) = aBZ->FirstParameter();
      aKnots(2) = aBZ->LastParameter();
      FillKnotSamples(aKnots, aBZ->Degree(), theParMin, theParMax, theResult, theMinCount);
    }
  }
}

// theCount uniform lines on [theMin, theMax], 1/200 of a step inside the
// ends.
Handle(TColStd_HArray1OfReal) UniformLines(const Standard_Real theMin, const Standard_Real theMax,
                                           const Standard_Integer theCount)
{
  // For ten lines on [0, 1] aD is 0.001 and the step 0.111, so the lines run from 0.0005 to
  // 0.9995. theCount must be at least 2, as the step divides by theCount - 1; Initialize raises
  // for less.
  const Standard_Real aD    = (theMax - theMin) / theCount / 100.0;
  const Standard_Real aStep = ((theMax - theMin) - aD) / (theCount - 1);
  Handle(TColStd_HArray1OfReal) aLines = new TColStd_HArray1OfReal(1, theCount);
  for (Standard_Integer i = 1; i <= theCount; ++i)
    aLines->SetValue(i, theMin + aD / 2.0 + (i - 1) * aStep);
  return aLines;
}

// Tells whether two cells chose the same grid element. The kind has to be compared too, because a
// node and the segment that starts at it carry the same indices. No coordinates are compared, so
// rounding plays no part.
inline Standard_Boolean SameSample(const Extrema_POnSurfParams& theA, const Extrema_POnSurfParams& theB)
{
  if (theA.Kind() != theB.Kind())
    return Standard_False;
  Standard_Integer aU1 = 0, aV1 = 0, aU2 = 0, aV2 = 0;
  theA.Indices(aU1, aV1);
  theB.Indices(aU2, aV2);
  return aU1 == aU2 && aV1 == aV2;
}

} // namespace

// Leaves the object without a surface: Perform raises until Initialize has been called.
Extrema_GenExtPS::Extrema_GenExtPS()
    : myIsDone(Standard_False),
      myGridReady(Standard_False),
      myUMin(0.0),
      myUMax(0.0),
      myVMin(0.0),
      myVMax(0.0),
      mySamplesU(0),
      mySamplesV(0),
      myParTolU(0.0),
      myParTolV(0.0),
      mySurface(nullptr),
      mySeek(Extrema_SeekBoth),
      mySampling(Extrema_SampleGrid)
{
}

Extrema_GenExtPS::Extrema_GenExtPS(const gp_Pnt& P, const Adaptor3d_Surface& S, const Standard_Integer NbU,
                                   const Standard_Integer NbV, const Standard_Real TolU, const Standard_Real TolV,
                                   const Extrema_ExtFlag F, const Extrema_ExtAlgo A)
    : myIsDone(Standard_False),
      myGridReady(Standard_False),
      myUMin(0.0),
      myUMax(0.0),
      myVMin(0.0),
      myVMax(0.0),
      mySamplesU(0),
      mySamplesV(0),
      myParTolU(0.0),
      myParTolV(0.0),
      myFunc(P, S),
      mySurface(nullptr),
      mySeek(F),
      mySampling(A)
{
  // Initialize has to run first, since it sets mySurface and Perform raises while that is null.
  Initialize(S, NbU, NbV, TolU, TolV);
  Perform(P);
}

Extrema_GenExtPS::Extrema_GenExtPS(const gp_Pnt& P, const Adaptor3d_Surface& S, const Standard_Integer NbU,
                                   const Standard_Integer NbV, const Standard_Real Umin, const Standard_Real Usup,
                                   const Standard_Real Vmin, const Standard_Real Vsup, const Standard_Real TolU,
                                   const Standard_Real TolV, const Extrema_ExtFlag F, const Extrema_ExtAlgo A)
    : myIsDone(Standard_False),
      myGridReady(Standard_False),
      myUMin(0.0),
      myUMax(0.0),
      myVMin(0.0),
      myVMax(0.0),
      mySamplesU(0),
      mySamplesV(0),
      myParTolU(0.0),
      myParTolV(0.0),
      myFunc(P, S),
      mySurface(nullptr),
      mySeek(F),
      mySampling(A)
{
  Initialize(S, NbU, NbV, Umin, Usup, Vmin, Vsup, TolU, TolV);
  Perform(P);
}

void Extrema_GenExtPS::Initialize(const Adaptor3d_Surface& S, const Standard_Integer NbU,
                                  const Standard_Integer NbV, const Standard_Real TolU, const Standard_Real TolV)
{
  // The search range is the full parameter range that the surface reports.
  Initialize(S, NbU, NbV, S.FirstUParameter(), S.LastUParameter(), S.FirstVParameter(), S.LastVParameter(), TolU,
             TolV);
}

void Extrema_GenExtPS::Initialize(const Adaptor3d_Surface& S, const Standard_Integer NbU,
                                  const Standard_Integer NbV, const Standard_Real Umin, const Standard_Real Usup,
                                  const Standard_Real Vmin, const Standard_Real Vsup, const Standard_Real TolU,
                                  const Standard_Real TolV)
{
  // Only the address is kept, so S must stay alive and in place for as long as Perform is called.
  mySurface  = &S;
  mySamplesU = NbU;
  mySamplesV = NbV;
  myUMin     = Umin;
  myUMax     = Usup;
  myVMin     = Vmin;
  myVMax     = Vsup;
  myParTolU  = TolU;
  myParTolV  = TolV;
  // Two lines each way are the least that bound a cell, and UniformLines would divide by zero for
  // one.
  if (NbU < 2 || NbV < 2)
    Standard_OutOfRange::Raise("");

  myFunc.Initialize(S);
  // The tree and the lines belong to the former surface or range. The line handles must be null
  // here, because BuildGrid makes uniform lines only for a direction whose handle is still null.
  mySphereTree.Nullify();
  myUValues.Nullify();
  myVValues.Nullify();
  myGridReady = Standard_False;
  myIsDone    = Standard_False;
}

void Extrema_GenExtPS::Perform(const gp_Pnt& P)
{
  if (mySurface == nullptr)
    StdFail_NotDone::Raise("");
  // Cleared before the search so that the readers raise, rather than answer for the former point,
  // until FindSolution has run again.
  myIsDone = Standard_False;
  // The point reaches the solver only through myFunc, so it has to be set before any FindSolution
  // call.
  myFunc.SetPoint(P);
  if (mySampling == Extrema_SampleTree)
    PerformTree(P);
  else
    PerformGrid(P);
}

// Picks starts by comparing each sample with its neighbours, so several local extrema can be found
// for one point. Minima are looked for among the cell samples and maxima among the nodes.
void Extrema_GenExtPS::PerformGrid(const gp_Pnt& P)
{
  BuildGrid(P);

  // Read after BuildGrid, which can raise the counts when it takes its lines from the knots.
  const Standard_Integer aNbU = mySamplesU;
  const Standard_Integer aNbV = mySamplesV;

  if (mySeek == Extrema_SeekMinimum || mySeek == Extrema_SeekBoth)
  {
    const Extrema_HArray2OfPOnSurfParams& aCells = *myCellSamples;
    for (Standard_Integer i = 1; i < aNbU; ++i)
    {
      for (Standard_Integer j = 1; j < aNbV; ++j)
      {
        const Extrema_POnSurfParams& aCell = aCells.Value(i, j);
        const Extrema_SampleKind     aKind = aCell.Kind();
        Standard_Integer             a = 0, b = 0;
        // These are the indices of the chosen element, not of the cell. A cell can choose a node
        // or segment on its far side, so they can reach aNbU and aNbV although i and j stop one
        // earlier.
        aCell.Indices(a, b);
        const Standard_Boolean isUBound = (a == 1 || a == aNbU);
        const Standard_Boolean isVBound = (b == 1 || b == aNbV);

        // A sample shared by several cells is a start only if all of them chose it, and is tried
        // from the last of them visited. Segment (3, 4) along U lies between cells (3, 3) and (3,
        // 4): cell (3, 4) finds it in (3, 3) and starts, whereas (3, 3) looks at (3, 2), which
        // does not touch it. Segments on the border and corner nodes have one cell only and need
        // no agreement.
        Standard_Boolean isStart = Standard_False;
        if (aKind == Extrema_SampleFace)
          isStart = Standard_True;
        else if (aKind == Extrema_SampleUEdge && isVBound)
          isStart = Standard_True;
        else if (aKind == Extrema_SampleVEdge && isUBound)
          isStart = Standard_True;
        else if (aKind == Extrema_SampleNode && isUBound && isVBound)
          isStart = Standard_True;
        else if (aKind == Extrema_SampleUEdge || (aKind == Extrema_SampleNode && isUBound))
          // Chosen by both cells beside the segment (or the boundary node).
          isStart = SameSample(aCells.Value(i, j - 1), aCell);
        else if (aKind == Extrema_SampleVEdge || (aKind == Extrema_SampleNode && isVBound))
          isStart = SameSample(aCells.Value(i - 1, j), aCell);
        else if (a == i && b == j)
          // An interior node: chosen by all four cells around it.
          isStart = SameSample(aCells.Value(i, j - 1), aCell) && SameSample(aCells.Value(i - 1, j - 1), aCell)
                 && SameSample(aCells.Value(i - 1, j), aCell);

        if (isStart)
          FindSolution(P, aCell);
      }
    }
  }

  if (mySeek == Extrema_SeekMaximum || mySeek == Extrema_SeekBoth)
  {
    const Extrema_HArray2OfPOnSurfParams& aNodes = *myNodes;
    for (Standard_Integer i = 1; i <= aNbU; ++i)
    {
      for (Standard_Integer j = 1; j <= aNbV; ++j)
      {
        const Extrema_POnSurfParams& aNode = aNodes.Value(i, j);
        const Standard_Real          aDist = aNode.SquareDistance();
        // A node qualifies when none of its eight neighbours is farther. Equal distances pass, so
        // on a plateau every node of equal distance whose neighbours are no farther becomes a
        // start.
        if (aNodes.Value(i - 1, j - 1).SquareDistance() <= aDist
            && aNodes.Value(i - 1, j).SquareDistance() <= aDist
            && aNodes.Value(i - 1, j + 1).SquareDistance() <= aDist
            && aNodes.Value(i, j - 1).SquareDistance() <= aDist
            && aNodes.Value(i, j + 1).SquareDistance() <= aDist
            && aNodes.Value(i + 1, j - 1).SquareDistance() <= aDist
            && aNodes.Value(i + 1, j).SquareDistance() <= aDist
            && aNodes.Value(i + 1, j + 1).SquareDistance() <= aDist)
          FindSolution(P, aNode);
      }
    }
  }
}

// Takes grid lines from the knots, so that each polynomial span gets samples of its own. A
// direction without knots, or whose knots give fewer lines than asked for, keeps the handle it
// had.
void Extrema_GenExtPS::GetGridPoints(const Adaptor3d_Surface& S)
{
  switch (S.GetType())
  {
    case GeomAbs_OffsetSurface: {
      // An offset surface shares the parameters of its basis, so the basis knots are used, still
      // cut to this object's own range.
      const Handle(Adaptor3d_HSurface) aBasis = S.BasisSurface();
      if (!aBasis.IsNull())
        GetGridPoints(aBasis->Surface());
      break;
    }
    case GeomAbs_BSplineSurface: {
      const Handle(Geom_BSplineSurface) aBS = S.BSpline();
      if (!aBS.IsNull())
      {
        FillKnotSamples(aBS->UKnots(), aBS->UDegree(), myUMin, myUMax, myUValues, mySamplesU);
        FillKnotSamples(aBS->VKnots(), aBS->VDegree(), myVMin, myVMax, myVValues, mySamplesV);
      }
      break;
    }
    case GeomAbs_BezierSurface: {
      const Handle(Geom_BezierSurface) aBZ = S.Bezier();
      if (!aBZ.IsNull())
      {
        Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
        aBZ->Bounds(aU1, aU2, aV1, aV2);
        TColStd_Array1OfReal aUKnots(1, 2), aVKnots(1, 2);
        aUKnots(1) = aU1;
        aUKnots(2) = aU2;
        aVKnots(1) = aV1;
        aVKnots(2) = aV2;
        FillKnotSamples(aUKnots, aBZ->UDegree(), myUMin, myUMax, myUValues, mySamplesU);
        FillKnotSamples(aVKnots, aBZ->VDegree(), myVMin, myVMax, myVValues, mySamplesV);
      }
      break;
    }
    // The basis curve runs along V here and U is the angle, so only the V lines can come from
    // knots.
    case GeomAbs_SurfaceOfRevolution: {
      const Handle(Adaptor3d_HCurve) aCurve = S.BasisCurve();
      if (!aCurve.IsNull())
        FillCurveKnotSamples(*aCurve, myVMin, myVMax, myVValues, mySamplesV);
      break;
    }
    // For an extrusion it is the other way round: the basis curve runs along U and V follows the
    // straight direction.
    case GeomAbs_SurfaceOfExtrusion: {
      const Handle(Adaptor3d_HCurve) aCurve = S.BasisCurve();
      if (!aCurve.IsNull())
        FillCurveKnotSamples(*aCurve, myUMin, myUMax, myUValues, mySamplesU);
      break;
    }
    default:
      break;
  }

  // The counts must follow the arrays, as the loops over the lines and the grid sizes are taken
  // from mySamplesU and mySamplesV.
  if (!myUValues.IsNull())
    mySamplesU = myUValues->Length();
  if (!myVValues.IsNull())
    mySamplesV = myVValues->Length();
}

// Works in two stages. Lines and surface points depend on the surface alone and are made once;
// distances, segment samples and cell samples depend on P and are renewed on each call.
void Extrema_GenExtPS::BuildGrid(const gp_Pnt& P)
{
  const Adaptor3d_Surface& aSurf = *mySurface;
  if (!myGridReady)
  {
    // The old handles are kept to see whether GetGridPoints put new arrays in their place; the
    // comparison below is of identity, not of contents.
    const Handle(TColStd_HArray1OfReal) anOldU = myUValues;
    const Handle(TColStd_HArray1OfReal) anOldV = myVValues;
    GetGridPoints(aSurf);
    // The tree's nodes are numbered on the lines it was built with: when
    // the knots replace those lines, the tree is built again when next used.
    if (myUValues != anOldU || myVValues != anOldV)
      mySphereTree.Nullify();
    if (myUValues.IsNull())
      myUValues = UniformLines(myUMin, myUMax, mySamplesU);
    if (myVValues.IsNull())
      myVValues = UniformLines(myVMin, myVMax, mySamplesV);

    const Standard_Integer aNbU = mySamplesU;
    const Standard_Integer aNbV = mySamplesV;
    // One extra row on each side lets PerformGrid read all eight neighbours of a border node
    // without range checks.
    myNodes = new Extrema_HArray2OfPOnSurfParams(0, aNbU + 1, 0, aNbV + 1);
    Extrema_HArray2OfPOnSurfParams& aNodes = *myNodes;
    gp_Pnt                          aPnt;
    for (Standard_Integer i = 1; i <= aNbU; ++i)
    {
      const Standard_Real aU = myUValues->Value(i);
      for (Standard_Integer j = 1; j <= aNbV; ++j)
      {
        const Standard_Real aV = myVValues->Value(j);
        aSurf.D0(aU, aV, aPnt);
        Extrema_POnSurfParams& aNode = aNodes.ChangeValue(i, j);
        aNode                        = Extrema_POnSurfParams(aU, aV, aPnt);
        aNode.SetKind(Extrema_SampleNode);
        aNode.SetIndices(i, j);
      }
    }

    // Real cells are numbered from 1 to the count less one, and the frame around them serves the
    // look back at i - 1 and j - 1. The segment arrays have no frame, because they are read only
    // through the sides of real cells.
    myCellSamples  = new Extrema_HArray2OfPOnSurfParams(0, aNbU, 0, aNbV);
    myUEdgeSamples = new Extrema_HArray2OfPOnSurfParams(1, aNbU - 1, 1, aNbV);
    myVEdgeSamples = new Extrema_HArray2OfPOnSurfParams(1, aNbU, 1, aNbV - 1);

    // Frame nodes never block a maximum; frame cells never match a sample.
    for (Standard_Integer j = 0; j <= aNbV + 1; ++j)
    {
      aNodes.ChangeValue(0, j).SetSquareDistance(-1.0);
      aNodes.ChangeValue(aNbU + 1, j).SetSquareDistance(-1.0);
    }
    for (Standard_Integer i = 1; i <= aNbU; ++i)
    {
      aNodes.ChangeValue(i, 0).SetSquareDistance(-1.0);
      aNodes.ChangeValue(i, aNbV + 1).SetSquareDistance(-1.0);
    }
    Extrema_HArray2OfPOnSurfParams& aCells = *myCellSamples;
    for (Standard_Integer j = 0; j <= aNbV; ++j)
    {
      aCells.ChangeValue(0, j).SetSquareDistance(RealLast());
      aCells.ChangeValue(aNbU, j).SetSquareDistance(RealLast());
    }
    for (Standard_Integer i = 1; i < aNbU; ++i)
    {
      aCells.ChangeValue(i, 0).SetSquareDistance(RealLast());
      aCells.ChangeValue(i, aNbV).SetSquareDistance(RealLast());
    }
    // Set last, so an exception while the points are being computed leaves it false and the next
    // call builds the grid again.
    myGridReady = Standard_True;
  }

  const Standard_Integer          aNbU   = mySamplesU;
  const Standard_Integer          aNbV   = mySamplesV;
  Extrema_HArray2OfPOnSurfParams& aNodes = *myNodes;
  for (Standard_Integer i = 1; i <= aNbU; ++i)
    for (Standard_Integer j = 1; j <= aNbV; ++j)
    {
      Extrema_POnSurfParams& aNode = aNodes.ChangeValue(i, j);
      aNode.SetSquareDistance(P.SquareDistance(aNode.Pnt()));
    }

  // Maxima are judged on the nodes alone, so the segment and cell samples are not needed for them.
  if (mySeek != Extrema_SeekMinimum && mySeek != Extrema_SeekBoth)
    return;

  const Standard_Real             aDiffTol = myParTolU + myParTolV;
  Extrema_HArray2OfPOnSurfParams& aUEdges  = *myUEdgeSamples;
  Extrema_HArray2OfPOnSurfParams& aVEdges  = *myVEdgeSamples;
  for (Standard_Integer i = 1; i <= aNbU; ++i)
    for (Standard_Integer j = 1; j <= aNbV; ++j)
    {
      // Node (i, j) owns the segments that leave it towards higher U and higher V; the last line
      // in a direction has none.
      if (i < aNbU)
        aUEdges.ChangeValue(i, j) =
          ComputeEdgeParameters(Standard_True, aNodes.Value(i, j), aNodes.Value(i + 1, j), P, aDiffTol);
      if (j < aNbV)
        aVEdges.ChangeValue(i, j) =
          ComputeEdgeParameters(Standard_False, aNodes.Value(i, j), aNodes.Value(i, j + 1), P, aDiffTol);
    }

  Extrema_HArray2OfPOnSurfParams& aCells = *myCellSamples;
  gp_Pnt                          aPnt;
  for (Standard_Integer i = 1; i < aNbU; ++i)
    for (Standard_Integer j = 1; j < aNbV; ++j)
    {
      const Extrema_POnSurfParams& anE1 = aUEdges.Value(i, j);
      const Extrema_POnSurfParams& anE2 = aUEdges.Value(i, j + 1);
      const Extrema_POnSurfParams& anE3 = aVEdges.Value(i, j);
      const Extrema_POnSurfParams& anE4 = aVEdges.Value(i + 1, j);
      const Standard_Real          aS1  = anE1.SquareDistance();
      const Standard_Real          aS2  = anE2.SquareDistance();
      const Standard_Real          aS3  = anE3.SquareDistance();
      const Standard_Real          aS4  = anE4.SquareDistance();

      // The same test as for a segment, applied to each pair of opposite sides. When the squared
      // distances differ by at least the squared gap between the two samples, less the tolerance,
      // P projects outside that gap and the cell's best sample is on its border. Samples 2 apart
      // with squared distances 10 and 2 differ by 8, which exceeds 4.
      const Standard_Boolean isOnBoundary =
        Abs(aS1 - aS2) >= anE2.Pnt().SquareDistance(anE1.Pnt()) - aDiffTol
        || Abs(aS3 - aS4) >= anE4.Pnt().SquareDistance(anE3.Pnt()) - aDiffTol;

      Extrema_POnSurfParams& aCell = aCells.ChangeValue(i, j);
      if (isOnBoundary)
      {
        // The nearest of the four edge samples (the later one on a tie).
        const Extrema_POnSurfParams& anA = aS2 > aS1 ? anE1 : anE2;
        const Extrema_POnSurfParams& aB  = aS4 > aS3 ? anE3 : anE4;
        // The copy keeps the kind and indices of the segment or node, which is what lets
        // PerformGrid see that neighbouring cells chose the same one.
        aCell                            = aB.SquareDistance() > anA.SquareDistance() ? anA : aB;
      }
      else
      {
        // Sides 1 and 2 run along U and so supply the U estimates, while sides 3 and 4 supply V.
        // The face sample is taken at the mean of each pair.
        Standard_Real aU1 = 0.0, aV1 = 0.0, aU2 = 0.0, aV2 = 0.0, aDummy = 0.0;
        anE1.Parameters(aU1, aDummy);
        anE2.Parameters(aU2, aDummy);
        anE3.Parameters(aDummy, aV1);
        anE4.Parameters(aDummy, aV2);
        const Standard_Real aU = 0.5 * (aU1 + aU2);
        const Standard_Real aV = 0.5 * (aV1 + aV2);
        mySurface->D0(aU, aV, aPnt);
        aCell = Extrema_POnSurfParams(aU, aV, aPnt);
        aCell.SetKind(Extrema_SampleFace);
        aCell.SetSquareDistance(P.SquareDistance(aPnt));
        aCell.SetIndices(i, j);
      }
    }
}

// Estimates the point nearest to P on the segment from P1 to P2 by treating it as a straight
// chord. The result refers to one of the nodes or to myEdgeScratch, which the next call can
// overwrite, so the caller has to copy it at once, as BuildGrid does.
const Extrema_POnSurfParams& Extrema_GenExtPS::ComputeEdgeParameters(const Standard_Boolean       IsUEdge,
                                                                     const Extrema_POnSurfParams& P1,
                                                                     const Extrema_POnSurfParams& P2,
                                                                     const gp_Pnt&                P,
                                                                     const Standard_Real          DiffTol)
{
  const gp_Pnt&       aP1  = P1.Pnt();
  const gp_Pnt&       aP2  = P2.Pnt();
  // A squared length, like the sample distances it is compared with. A chord this short, as where
  // a grid line shrinks to a point, yields P1 and so avoids a division by zero for a non-negative
  // DiffTol.
  const Standard_Real aLen = aP1.SquareDistance(aP2);
  if (DiffTol >= aLen)
    return P1;

  const Standard_Real aS1 = P1.SquareDistance();
  const Standard_Real aS2 = P2.SquareDistance();
  // For a chord of length 2 with squared distances 10 and 2 the difference 8 is not below 4, so
  // the foot of P lies beyond P2 and P2 is returned. With 1.25 and 3.25 the difference is 2, the
  // foot lies inside and aRatio comes to 0.25.
  if (Abs(aS1 - aS2) >= aLen - DiffTol)
    return aS1 > aS2 ? P2 : P1;

  // The foot of P on the chord lies strictly inside it.
  const gp_XYZ        aChord = aP2.XYZ() - aP1.XYZ();
  const Standard_Real aRatio = (P.XYZ() - aP1.XYZ()).Dot(aChord) / aLen;
  Standard_Real       aU1 = 0.0, aV1 = 0.0, aU2 = 0.0, aV2 = 0.0;
  P1.Parameters(aU1, aV1);
  P2.Parameters(aU2, aV2);
  Standard_Real aU = aU1, aV = aV1;
  if (IsUEdge)
    aU = aU1 + aRatio * (aU2 - aU1);
  else
    aV = aV1 + aRatio * (aV2 - aV1);

  gp_Pnt aPnt;
  mySurface->D0(aU, aV, aPnt);
  Standard_Integer anIndU = 0, anIndV = 0;
  // The segment takes the indices of its lower node, which are also its position in the segment
  // array.
  P1.Indices(anIndU, anIndV);
  myEdgeScratch = Extrema_POnSurfParams(aU, aV, aPnt);
  myEdgeScratch.SetKind(IsUEdge ? Extrema_SampleUEdge : Extrema_SampleVEdge);
  myEdgeScratch.SetSquareDistance(P.SquareDistance(aPnt));
  myEdgeScratch.SetIndices(anIndU, anIndV);
  return myEdgeScratch;
}

// Builds the node tree once and keeps it for later points, until the handle is nullified.
void Extrema_GenExtPS::BuildTree()
{
  if (!mySphereTree.IsNull())
    return;

  const Adaptor3d_Surface& aSurf = *mySurface;
  if (aSurf.GetType() == GeomAbs_BSplineSurface)
  {
    const Handle(Geom_BSplineSurface) aBS = aSurf.BSpline();
    if (!aBS.IsNull())
    {
      // Raises the counts for a B-spline so that sampling does not get sparser than degree times
      // knots. The lines stay uniform here, unlike those of the grid.
      mySamplesU = Max(mySamplesU, aBS->UDegree() * aBS->NbUKnots());
      mySamplesV = Max(mySamplesV, aBS->VDegree() * aBS->NbVKnots());
    }
  }

  const Standard_Integer aNbU = mySamplesU;
  const Standard_Integer aNbV = mySamplesV;
  myUValues                   = UniformLines(myUMin, myUMax, aNbU);
  myVValues                   = UniformLines(myVMin, myVMax, aNbV);

  mySphereTree = Handle_UBTreeOfSphere(new UBTreeOfSphere());
  NCollection_UBTreeFiller<Standard_Integer, Bnd_Sphere> aFiller(*mySphereTree, Handle_NCollection_BaseAllocator(),
                                                                 Standard_True);
  myNodeSpheres = new Bnd_HArray1OfSphere(0, aNbU * aNbV);

  Standard_Integer aK = 0;
  gp_Pnt           aPnt;
  for (Standard_Integer i = 1; i <= aNbU; ++i)
  {
    const Standard_Real aU = myUValues->Value(i);
    for (Standard_Integer j = 1; j <= aNbV; ++j)
    {
      aSurf.D0(aU, myVValues->Value(j), aPnt);
      // The node's grid indices travel in the sphere's U and V, so PerformTree can find its
      // parameters again.
      const Bnd_Sphere aSph(aPnt.XYZ(), 0.0, i, j);
      aFiller.Add(aK, aSph);
      // The tree stores only the number aK, and the selectors use it to look the sphere up here.
      // Both must get the same aK: with five V lines, node (2, 3) has number 7.
      myNodeSpheres->SetValue(aK, aSph);
      ++aK;
    }
  }
  // Add only collects the nodes; it is Fill that puts them into the tree, in shuffled order to
  // keep it balanced.
  aFiller.Fill();
}

// Gives one start for the minimum and one for the maximum, so local extrema away from the nearest
// and farthest nodes are not searched for as they are in the grid mode.
void Extrema_GenExtPS::PerformTree(const gp_Pnt& P)
{
  BuildTree();

  const Standard_Boolean isMin = (mySeek == Extrema_SeekMinimum || mySeek == Extrema_SeekBoth);
  const Standard_Boolean isMax = (mySeek == Extrema_SeekMaximum || mySeek == Extrema_SeekBoth);
  for (Standard_Integer aPass = 0; aPass < 2; ++aPass)
  {
    if ((aPass == 0 && !isMin) || (aPass == 1 && !isMax))
      continue;

    // The search starts from node (1, 1).
    Bnd_Sphere aSol = myNodeSpheres->Value(0);
    // The selectors replace aSol only by a strictly better node, so node (1, 1) stays the answer
    // if no other beats it.
    if (aPass == 0)
    {
      Bnd_SphereUBTreeSelectorMin aSelector(myNodeSpheres, aSol);
      aSelector.SetTargetPnt(P);
      mySphereTree->Select(aSelector);
    }
    else
    {
      Bnd_SphereUBTreeSelectorMax aSelector(myNodeSpheres, aSol);
      aSelector.SetTargetPnt(P);
      mySphereTree->Select(aSelector);
    }

    // Grid indices stored by BuildTree, not surface parameters; the lines turn them into
    // parameters.
    const Standard_Integer a  = aSol.U();
    const Standard_Integer b  = aSol.V();
    const Standard_Real    aU = myUValues->Value(a);
    const Standard_Real    aV = myVValues->Value(b);
    gp_Pnt                 aPnt;
    mySurface->D0(aU, aV, aPnt);
    Extrema_POnSurfParams aStart(aU, aV, aPnt);
    aStart.SetSquareDistance(P.SquareDistance(aPnt));
    aStart.SetKind(Extrema_SampleNode);
    aStart.SetIndices(a, b);
    FindSolution(P, aStart);
  }
}

// Refines one sample into an extremum. The point argument has no name because Perform has already
// stored the point in myFunc.
void Extrema_GenExtPS::FindSolution(const gp_Pnt&, const Extrema_POnSurfParams& Sample)
{
  math_Vector aTol(1, 2), aStart(1, 2), anInf(1, 2), aSup(1, 2);
  aTol(1) = myParTolU;
  aTol(2) = myParTolV;
  Sample.Parameters(aStart(1), aStart(2));
  // The bounds hold the solver inside the search range, so an extremum of the surface beyond it is
  // not reached.
  anInf(1) = myUMin;
  anInf(2) = myVMin;
  aSup(1)  = myUMax;
  aSup(2)  = myVMax;

  // At most 100 iterations are allowed for each start.
  math_FunctionSetRoot aSolver(myFunc, aTol, 100);
  // The solver's own root is not read: solutions are gathered in myFunc while it is being
  // evaluated, and successive starts for the same point add to them.
  aSolver.Perform(myFunc, aStart, anInf, aSup, Standard_False);
  // Means that a refinement has been run for the current point. How many extrema it gave is for
  // NbExt to tell.
  myIsDone = Standard_True;
}

// Guards the readers: raises after construction without a point, after Initialize, and whenever
// Perform ended before its first refinement.
void Extrema_GenExtPS::checkDone() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
}

// Valid values of N for SquareDistance and Point run from 1 to this count, which covers minima and
// maxima together when both are sought.
Standard_Integer Extrema_GenExtPS::NbExt() const
{
  checkDone();
  return myFunc.NbExt();
}

Standard_Real Extrema_GenExtPS::SquareDistance(const Standard_Integer N) const
{
  checkDone();
  return myFunc.SquareDistance(N);
}

const Extrema_POnSurf& Extrema_GenExtPS::Point(const Standard_Integer N) const
{
  checkDone();
  return myFunc.Point(N);
}
