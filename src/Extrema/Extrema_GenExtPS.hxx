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
// at the first Perform after Initialize and reused for later points.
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
#include <Extrema_HArray2OfPOnSurfParams.hxx>
#include <Extrema_POnSurf.hxx>
#include <Extrema_POnSurfParams.hxx>
#include <NCollection_Handle.hxx>
#include <NCollection_UBTree.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <gp_Pnt.hxx>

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
  // Grid lines from the knots of the surface (or of its basis).
  void GetGridPoints(const Adaptor3d_Surface& S);

  // Nodes (once), then the squared distances and the edge and cell samples
  // for P.
  void BuildGrid(const gp_Pnt& P);

  // The sample of the segment from P1 to P2 nearest to P (see the source).
  const Extrema_POnSurfParams& ComputeEdgeParameters(const Standard_Boolean IsUEdge,
                                                     const Extrema_POnSurfParams& P1,
                                                     const Extrema_POnSurfParams& P2, const gp_Pnt& P,
                                                     const Standard_Real DiffTol);

  // The tree of node spheres (once).
  void BuildTree();

  // The start points of the two kinds of search.
  void PerformGrid(const gp_Pnt& P);
  void PerformTree(const gp_Pnt& P);

  // One refinement from Sample.
  void FindSolution(const gp_Pnt& P, const Extrema_POnSurfParams& Sample);

  void checkDone() const;

  Standard_Boolean                       myIsDone;
  Standard_Boolean                       myGridReady;
  Standard_Real                          myUMin;
  Standard_Real                          myUMax;
  Standard_Real                          myVMin;
  Standard_Real                          myVMax;
  Standard_Integer                       mySamplesU;
  Standard_Integer                       mySamplesV;
  Standard_Real                          myParTolU;
  Standard_Real                          myParTolV;
  Handle(Extrema_HArray2OfPOnSurfParams) myNodes;
  Handle_UBTreeOfSphere                  mySphereTree;
  Handle(Bnd_HArray1OfSphere)            myNodeSpheres;
  Extrema_FuncExtPS                      myFunc;
  const Adaptor3d_Surface*               mySurface;
  Extrema_ExtFlag                        mySeek;
  Extrema_ExtAlgo                        mySampling;
  Handle(TColStd_HArray1OfReal)          myUValues;
  Handle(TColStd_HArray1OfReal)          myVValues;
  Handle(Extrema_HArray2OfPOnSurfParams) myCellSamples;
  Handle(Extrema_HArray2OfPOnSurfParams) myUEdgeSamples;
  Handle(Extrema_HArray2OfPOnSurfParams) myVEdgeSamples;
  Extrema_POnSurfParams                  myEdgeScratch;
};

#endif
