// Extrema of the distance between a point and a surface within a
// rectangle of its parameters.
//
// Planes, cylinders, cones, spheres and tori are solved in closed form;
// surfaces of linear extrusion and of revolution by their own solvers,
// built on the basis curve at the first Perform after Initialize and kept
// for later points; every other surface by the sampling solver, whose grid
// or tree is built at the first Perform and reused.  Periodic parameters
// are brought into the rectangle; solutions outside it (beyond the
// parameter tolerances) are dropped.
//
// The parametric tolerances TolU and TolV bound the refinement of the
// roots and the margin by which a solution may lie outside the rectangle.
// A tolerance below 16 DBL_EPSILON times the largest of 1 and the bounds'
// magnitudes (0, a denormal, a negative value) is raised to it: the finest
// the doubles resolve there.  A surface whose poles, weights, knots or
// frame hold a NaN or an infinity (BndLib_FiniteData), a NaN bound or
// tolerance, or a point with a non-finite coordinate leave the object not
// done.
//
// The surface is referred to, not copied: it must stay alive and unchanged
// until the last query.  Perform before any Initialize raises
// StdFail_NotDone.  Queries raise StdFail_NotDone when not done and
// Standard_OutOfRange for an index outside 1..NbExt, with empty messages.
#ifndef Extrema_ExtPS_HeaderFile
#define Extrema_ExtPS_HeaderFile

#include <Adaptor3d_Surface.hxx>
#include <Extrema_ExtAlgo.hxx>
#include <Extrema_ExtFlag.hxx>
#include <Extrema_ExtPElS.hxx>
#include <Extrema_ExtPExtS.hxx>
#include <Extrema_ExtPRevS.hxx>
#include <Extrema_GenExtPS.hxx>
#include <Extrema_POnSurf.hxx>
#include <GeomAbs_SurfaceType.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>

#include <vector>

class Extrema_ExtPS
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Extrema_ExtPS();

  // On the whole surface.
  Standard_EXPORT Extrema_ExtPS(const gp_Pnt& P, const Adaptor3d_Surface& S, const Standard_Real TolU,
                                const Standard_Real TolV, const Extrema_ExtFlag F = Extrema_SeekBoth,
                                const Extrema_ExtAlgo A = Extrema_SampleGrid);

  Standard_EXPORT Extrema_ExtPS(const gp_Pnt& P, const Adaptor3d_Surface& S, const Standard_Real Uinf,
                                const Standard_Real Usup, const Standard_Real Vinf, const Standard_Real Vsup,
                                const Standard_Real TolU, const Standard_Real TolV,
                                const Extrema_ExtFlag F = Extrema_SeekBoth,
                                const Extrema_ExtAlgo A = Extrema_SampleGrid);

  // Prepares for S on [Uinf, Usup] x [Vinf, Vsup]; infinite bounds become
  // -1e10 or 1e10.
  Standard_EXPORT void Initialize(const Adaptor3d_Surface& S, const Standard_Real Uinf, const Standard_Real Usup,
                                  const Standard_Real Vinf, const Standard_Real Vsup, const Standard_Real TolU,
                                  const Standard_Real TolV);

  // May be repeated for other points after one Initialize.
  Standard_EXPORT void Perform(const gp_Pnt& P);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  Standard_EXPORT Standard_Integer NbExt() const;

  Standard_EXPORT Standard_Real SquareDistance(const Standard_Integer N) const;

  Standard_EXPORT const Extrema_POnSurf& Point(const Standard_Integer N) const;

  // Squared distances and points at the corners of the rectangle.  They are
  // not computed by this class: the distances are 0.0 and the points the
  // origin.
  Standard_EXPORT void TrimmedSquareDistances(Standard_Real& dUfVf, Standard_Real& dUfVl, Standard_Real& dUlVf,
                                              Standard_Real& dUlVl, gp_Pnt& PUfVf, gp_Pnt& PUfVl, gp_Pnt& PUlVf,
                                              gp_Pnt& PUlVl) const;

  // Which extrema the sampling solver seeks, and how it picks its starts;
  // they affect only the surfaces that reach it (Bezier, B-spline, offset
  // and other surfaces).  They take effect at the next Perform.
  Standard_EXPORT void SetFlag(const Extrema_ExtFlag F);
  Standard_EXPORT void SetAlgo(const Extrema_ExtAlgo A);

private:
  // Brings the parameters into the rectangle and keeps the solution when
  // it lies there within the tolerances.
  void TreatSolution(const Extrema_POnSurf& PS, const Standard_Real Val);

  const Adaptor3d_Surface*  mySurface;
  Standard_Boolean          myIsDone;
  Extrema_ExtPElS           myElementary;
  Extrema_GenExtPS          mySampler;
  // The kept solutions and their squared distances, in the solver's order;
  // their storage is reused from one Perform to the next.
  std::vector<Extrema_POnSurf> mySolutions;
  Standard_Real             myUMin, myUMax, myVMin, myVMax;
  Standard_Real             myParTolU, myParTolV;
  Standard_Real             myCornerSqDist11, myCornerSqDist12, myCornerSqDist21, myCornerSqDist22;
  gp_Pnt                    myCornerPnt11, myCornerPnt12, myCornerPnt21, myCornerPnt22;
  std::vector<Standard_Real> mySolSqDist;
  GeomAbs_SurfaceType       mySurfaceType;
  Standard_Boolean          myIsFinite;
  Handle(Extrema_ExtPExtS)  myExtrusionSolver;
  Handle(Extrema_ExtPRevS)  myRevolutionSolver;
};

#endif
