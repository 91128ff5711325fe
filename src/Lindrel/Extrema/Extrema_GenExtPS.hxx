// Extrema of the distance between a point and a surface of any kind inside a
// rectangle of its parameters, by sampling followed by refinement.
//
// The surface is sampled once per Initialize; every Perform then picks start
// points from the samples and refines each one with math_FunctionSetRoot on
// the point/surface distance function, which keeps every converged root as
// a solution (numbered from 1 in the order found, minima and maxima not
// labelled).  Start points come either from a regular grid whose cells are
// compared with their neighbours (Extrema_SampleGrid), or from a tree of
// bounding spheres of the grid nodes searched for the nearest and the
// farthest node (Extrema_SampleTree).
//
// The grid lines follow the knots of B-spline and Bezier surfaces (and of
// the basis curves of extrusions and revolutions) when they give at least
// the requested number of lines; otherwise N uniform lines run from
// (Max - Min) / (200 N) inside one end of the rectangle to as much inside
// the other.  The grid, the tree and the lines are built
// at the first Perform after Initialize and reused for later points; each
// point then costs one surface evaluation per segment whose nearest point to
// it lies strictly inside, plus the refinements.
//
// A start of the minimum search whose root search fails (it walks down the
// squared gradient, which crawls where the two first derivatives are nearly
// parallel, as beside a side collapsed to a point) descends the distance
// itself from the same start, and the foot where that ends is kept.  When
// the starts of the minimum search give no foot at all (the nearest points
// of the rectangle lie on its sides, and the feet inside are saddles or flat
// minima of the distance), the search goes on from the cells of the lines in
// use where both components of the gradient change sign, at most eight, those
// whose corners come nearest to a foot first; the signs are read from the
// squared distances of the nodes, without evaluating the surface.  When the
// nearest foot of the minimum search is no minimum of the distance (a saddle
// or a maximum, its Hessian not positive definite; a minimum beside it in
// the same cell of the grid has no start of its own), the distance is
// descended from a quarter of a grid step on each side of it along its
// direction of least curvature, and the feet where that ends are kept (the
// root search from there where the descent stops short).  The root
// finder's Jacobian at a root tells a minimum: this costs no evaluation.
//
// When every node of the grid (or of the tree) lies within
// Precision::Confusion() of the first one (a surface collapsed to a point),
// the search makes a single refinement, from the first node, and builds no
// tree.  Solutions whose points lie within
// Precision::Confusion() of an earlier one (the same point reached from
// several samples, as along an edge collapsed to a point) are merged into
// the earliest.
//
// Building a tree reseeds the C run-time generator of the whole process with
// srand(1) (the tree is filled in a pseudo-random order drawn from rand).
//
// The surface is referred to, not copied: it must stay alive and unchanged
// while the object is used.
#ifndef Extrema_GenExtPS_HeaderFile
#define Extrema_GenExtPS_HeaderFile

#include <Adaptor3d_Surface.hxx>
#include <Bnd_HArray1OfSphere.hxx>
#include <Bnd_Sphere.hxx>
#include <Extrema_ExtAlgo.hxx>
#include <Extrema_ExtFlag.hxx>
#include <Extrema_FuncExtPS.hxx>
#include <Extrema_POnSurf.hxx>
#include <Extrema_SampleKind.hxx>
#include <NCollection_Handle.hxx>
#include <NCollection_UBTree.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <gp_Pnt.hxx>
#include <math_FunctionSetRoot.hxx>

#include <memory>
#include <vector>

class Extrema_GenExtPS
{
public:
  DEFINE_STANDARD_ALLOC

  typedef NCollection_UBTree<Standard_Integer, Bnd_Sphere> UBTreeOfSphere;
  typedef NCollection_Handle<UBTreeOfSphere>               Handle_UBTreeOfSphere;

  // Not done, no surface; both extrema sought on the grid.
  Standard_EXPORT Extrema_GenExtPS();

  // Initialize on the surface's own rectangle, then Perform(P).
  Standard_EXPORT Extrema_GenExtPS(const gp_Pnt& P, const Adaptor3d_Surface& S, const Standard_Integer NbU,
                                   const Standard_Integer NbV, const Standard_Real TolU, const Standard_Real TolV,
                                   const Extrema_ExtFlag F = Extrema_SeekBoth,
                                   const Extrema_ExtAlgo A = Extrema_SampleGrid);

  // Initialize on [Umin, Usup] x [Vmin, Vsup], then Perform(P).
  Standard_EXPORT Extrema_GenExtPS(const gp_Pnt& P, const Adaptor3d_Surface& S, const Standard_Integer NbU,
                                   const Standard_Integer NbV, const Standard_Real Umin, const Standard_Real Usup,
                                   const Standard_Real Vmin, const Standard_Real Vsup, const Standard_Real TolU,
                                   const Standard_Real TolV, const Extrema_ExtFlag F = Extrema_SeekBoth,
                                   const Extrema_ExtAlgo A = Extrema_SampleGrid);

  // The surface's own rectangle.
  Standard_EXPORT void Initialize(const Adaptor3d_Surface& S, const Standard_Integer NbU, const Standard_Integer NbV,
                                  const Standard_Real TolU, const Standard_Real TolV);

  // NbU and NbV grid lines (at least 2 each, Standard_OutOfRange otherwise,
  // the counts being stored first) on [Umin, Usup] x [Vmin, Vsup]; TolU and
  // TolV are the parameter tolerances of the refinement.  Drops the grid,
  // the tree, the lines and the solutions.
  Standard_EXPORT void Initialize(const Adaptor3d_Surface& S, const Standard_Integer NbU, const Standard_Integer NbV,
                                  const Standard_Real Umin, const Standard_Real Usup, const Standard_Real Vmin,
                                  const Standard_Real Vsup, const Standard_Real TolU, const Standard_Real TolV);

  // The extrema for P; replaces the solutions of the previous point.
  // StdFail_NotDone when no surface was given.
  Standard_EXPORT void Perform(const gp_Pnt& P);

  // Which extrema the next Perform seeks.
  void SetFlag(const Extrema_ExtFlag F) noexcept { mySeek = F; }

  // How the next Perform finds its start points; a new choice makes the
  // grid be rebuilt.
  void SetAlgo(const Extrema_ExtAlgo A) noexcept
  {
    if (A != mySampling)
      myGridReady = Standard_False;
    mySampling = A;
  }

  // At least one start point was refined by the last Perform.
  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  // StdFail_NotDone (empty message) when not done.
  Standard_EXPORT Standard_Integer NbExt() const;

  // Standard_OutOfRange for N outside 1..NbExt, StdFail_NotDone when not done.
  Standard_EXPORT Standard_Real SquareDistance(const Standard_Integer N) const;

  Standard_EXPORT const Extrema_POnSurf& Point(const Standard_Integer N) const;

private:
  // A sample is referred to by an index: a node by its index in the grid
  // (>= 0), a sample inside a segment or a cell by the complement (~k) of
  // its index in mySamples.  Within one point two references are equal
  // exactly when the samples have the same kind and indices.
  struct EdgeSample
  {
    Standard_Real    SqDist;
    Standard_Integer Ref;
    Standard_Integer PntIndex; // of its point in myPnts
  };
  // A sample strictly inside a segment or a cell.
  struct InnerSample
  {
    Standard_Real    U;
    Standard_Real    V;
    Standard_Integer Kind; // Extrema_SampleKind
    Standard_Integer IndexU;
    Standard_Integer IndexV;
  };

  // The root finder, kept between refinements; a copy of the object starts
  // without one.
  class Solver
  {
  public:
    Solver() = default;
    Solver(const Solver&) {}
    Solver& operator=(const Solver&)
    {
      myRoot.reset();
      return *this;
    }
    math_FunctionSetRoot& Get(math_FunctionSetWithDerivatives& theF)
    {
      if (!myRoot)
        myRoot.reset(new math_FunctionSetRoot(theF, 100));
      return *myRoot;
    }

  private:
    std::unique_ptr<math_FunctionSetRoot> myRoot;
  };

  // Grid lines from the knots of the surface (or of its basis).
  void GetGridPoints(const Adaptor3d_Surface& S);

  // The nodes (once), then the squared distances and the
  // edge and cell samples for P.
  void BuildGrid(const gp_Pnt& P);

  // The sample of the segment from node theN1 (indices theI, theJ) to its
  // neighbour theN2 nearest to P (see the source; BuildGrid takes the
  // common cases inline).
  EdgeSample ComputeEdgeParameters(const Standard_Boolean IsUEdge, const Standard_Integer theN1,
                                   const Standard_Integer theN2, const Standard_Integer theI,
                                   const Standard_Integer theJ, const Standard_Real theLength, const gp_Pnt& P,
                                   const Standard_Real DiffTol);

  // A sample strictly inside a segment or a cell.
  Standard_Integer AddSample(const Extrema_SampleKind theKind, const Standard_Integer theI,
                             const Standard_Integer theJ, const Standard_Real U, const Standard_Real V);

  // The tree of node spheres (once).
  void BuildTree();

  // The start points of the two kinds of search.
  void PerformGrid(const gp_Pnt& P);
  void PerformTree(const gp_Pnt& P);

  // One refinement from the parameters of a sample.  A start of the
  // minimum search (theIsMinimum) whose root search fails descends the
  // distance instead, and a foot where that ends is kept too.
  void FindSolution(const gp_Pnt& P, const Standard_Real U, const Standard_Real V,
                    const Standard_Boolean theIsMinimum);

  // A descent of the distance from theX, which gets the point where it
  // ends (see FindSolution); true when that is a foot, which is then kept.
  // theIsStalled tells a descent that stopped inside the box where the
  // distance no longer fell, short of the test of a foot.
  Standard_Boolean DescendFrom(const gp_Pnt& P, Standard_Real theX[2], Standard_Boolean& theIsStalled);

  // After the minimum search: when the nearest of its solutions is no
  // minimum of the distance (a saddle beside a minimum within one cell of
  // the grid), descents from beside it along the direction where the
  // distance falls, on both sides; the feet where they end are kept.
  void LeaveSaddle(const gp_Pnt& P);

  // When the starts of the minimum search found no foot: refinements from
  // the cells of the lines in use (grid or tree) where both components of
  // the gradient change sign, those whose corners come nearest to a foot
  // first.
  void SearchFeet(const gp_Pnt& P);

  // When component theComponent of the gradient keeps one sign at every
  // node (the node distances falling on along its parameter when
  // theFallsOn): from the nearest node of the lines in use (theSq, rows of
  // theRow), when it lies on a side along that component's parameter, the
  // component's zero line, which the nodes do not show, is sought from the
  // side's minimum and followed into the box (see the source); a refinement
  // starts where it meets the other one's or folds back.
  void FollowFromSide(const gp_Pnt& P, const Standard_Real* theSq, const std::size_t theRow,
                      const Standard_Integer theComponent, const Standard_Boolean theFallsOn);

  // The parameters of a sample.
  void Parameters(const Standard_Integer theRef, Standard_Real& U, Standard_Real& V) const;

  // The solutions of the function kept after merging those that coincide.
  void MergeSolutions();

  void checkDone() const;

  Standard_Boolean              myIsDone;
  Standard_Boolean              myGridReady;
  // Every node of the grid (of the tree) coincides with the first one.
  Standard_Boolean              myGridCollapsed;
  Standard_Boolean              myTreeCollapsed;
  Standard_Real                 myUMin;
  Standard_Real                 myUMax;
  Standard_Real                 myVMin;
  Standard_Real                 myVMax;
  Standard_Integer              mySamplesU;
  Standard_Integer              mySamplesV;
  Standard_Real                 myParTolU;
  Standard_Real                 myParTolV;
  Handle_UBTreeOfSphere         mySphereTree;
  Handle(Bnd_HArray1OfSphere)   myNodeSpheres;
  Extrema_FuncExtPS             myFunc;
  const Adaptor3d_Surface*      mySurface;
  Extrema_ExtFlag               mySeek;
  Extrema_ExtAlgo               mySampling;
  Handle(TColStd_HArray1OfReal) myUValues;
  Handle(TColStd_HArray1OfReal) myVValues;
  // The grid, built once per surface, lines and counts.  Nodes are stored
  // row by row with a frame of one node on each side: node (i, j),
  // i = 0..mySamplesU+1, j = 0..mySamplesV+1, is at i * (mySamplesV + 2) + j
  // (so i and j are the quotient and remainder of its index).
  // myPnts holds their points, followed by those of the edge samples of the
  // current point.
  Standard_Integer              myNbNodes;
  std::vector<gp_Pnt>           myPnts;
  // Work of each point, kept for its storage: node squared distances (the
  // frame at -1), edge samples (at the node index of their first node),
  // cell samples (cell (i, j), i = 0..mySamplesU, j = 0..mySamplesV, at
  // i * (mySamplesV + 1) + j; the frame cells refer to no sample) and the
  // samples inside segments and cells.
  std::vector<Standard_Real>    myNodeSqDist;
  std::vector<EdgeSample>       myUEdgeSamples;
  std::vector<EdgeSample>       myVEdgeSamples;
  std::vector<Standard_Integer> myCellSamples;
  std::vector<InnerSample>      mySamples;
  // The indices (from 1) of the function's solutions kept by MergeSolutions.
  std::vector<Standard_Integer> myKept;
  // For SearchFeet, kept for their storage: the squared distances of the
  // tree's nodes, the signs of the gradient at every node of the lines in
  // use, and the cells found.
  struct FootCell
  {
    Standard_Real Slope; // the least, over its corners, of the larger cosine
    Standard_Real U;
    Standard_Real V;
  };
  std::vector<Standard_Real>    myTreeSqDist;
  std::vector<unsigned char>    mySignMasks;
  std::vector<FootCell>         myFootCells;
  // For each solution of the function, whether it is a minimum of the
  // distance (its Hessian positive definite, or reached by the descent).
  std::vector<unsigned char>    myMinima;
  Solver                        mySolver;
};

#endif
