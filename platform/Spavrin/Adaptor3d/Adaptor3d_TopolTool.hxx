// The domain of a surface adaptor, seen by the intersection algorithms:
// its restriction arcs and their vertices, point classification and sample
// points.  Callers may derive from it to give a real topology.
//
// Built on a surface alone, the domain is the box of the adaptor's bounds,
// without topology (Edge() is null).  Its arcs are the finite sides of the
// box as 2D lines in increasing parameter, each side once, in the order
// V = V1, U = U2, V = V2, U = U1; the first two are FORWARD and the last two
// REVERSED, so that the domain lies on the left when each is run in its
// orientation.  The vertices of an arc are its two ends: the first FORWARD,
// the last REVERSED, of tolerance Precision::PConfusion().  Two vertices are
// identical when they lie within their tolerance.  The domain carries no 3D
// tolerances (Has3d false; Tol3d gives Precision::Confusion()).
//
// Classify(P, Tol, theAdjustPeriodic) answers TopAbs_ON within Tol of a side
// of the box, TopAbs_IN inside and TopAbs_OUT outside; with
// theAdjustPeriodic, a periodic direction first brings P's parameter into
// the period that starts at the box's first bound.  Without a surface it
// answers TopAbs_UNKNOWN.
//
// Sampling.  ComputeSamplePoints makes a uniform grid over the box (both
// bounds included; unbounded ends taken at +-1e5) of NbSamplesU x NbSamplesV
// points: Adaptor3d_HSurfaceTool's counts, kept within [5, 50].
// SamplePnts(Defl, NUmin, NVmin) starts from at least the minimum counts
// (at least 2) and doubles the subdivisions of a direction while the chord
// deflection measured in that direction exceeds Defl, up to 50 samples per
// direction; the same arguments on the same box again keep the samples
// made.  B-spline surfaces are sampled span by span (every knot inside
// the box is a sample), the other kinds uniformly; pole surfaces take at
// least degree + 1 samples;
// IsUniformSampling tells which.  SamplePoint(i) takes the samples U first:
// i = 1 + iu + NbSamplesU * iv.  UParameters and VParameters write the
// sample parameters from the array's lower bound on.  SamplePnts evaluates
// each point once: a point measured by one deflection pass is taken again
// by the next, and the points of the samples it keeps are given by
// SamplePoint and SamplePoints3d without evaluating them again.
#ifndef Adaptor3d_TopolTool_HeaderFile
#define Adaptor3d_TopolTool_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <Adaptor3d_HVertex.hxx>
#include <MMgt_TShared.hxx>
#include <Standard_StdAllocator.hxx>
#include <Standard_TypeDef.hxx>
#include <TopAbs_Orientation.hxx>
#include <TopAbs_State.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(Adaptor3d_TopolTool, MMgt_TShared)

class Adaptor3d_TopolTool : public MMgt_TShared
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Adaptor3d_TopolTool();
  Standard_EXPORT explicit Adaptor3d_TopolTool(const Handle(Adaptor3d_HSurface)& theS);

  // The domain of theS (rebuilds the arcs, forgets the samples).
  Standard_EXPORT virtual void Initialize(const Handle(Adaptor3d_HSurface)& theS);
  // Sets the arc whose vertices the vertex iteration visits.
  Standard_EXPORT virtual void Initialize(const Handle(Adaptor2d_HCurve2d)& theArc);

  // Arc iteration.
  Standard_EXPORT virtual void                       Init();
  Standard_EXPORT virtual Standard_Boolean           More();
  Standard_EXPORT virtual Handle(Adaptor2d_HCurve2d) Value();
  Standard_EXPORT virtual void                       Next();
  // The topological edge behind the current arc; null without topology.
  Standard_EXPORT virtual Standard_Address Edge() const;

  // Vertex iteration on the arc set by Initialize(arc).
  Standard_EXPORT virtual void                      InitVertexIterator();
  Standard_EXPORT virtual Standard_Boolean          MoreVertex();
  Standard_EXPORT virtual Handle(Adaptor3d_HVertex) Vertex();
  Standard_EXPORT virtual void                      NextVertex();

  Standard_EXPORT virtual TopAbs_State     Classify(const gp_Pnt2d& P, const Standard_Real Tol,
                                                    const Standard_Boolean theAdjustPeriodic = Standard_True);
  Standard_EXPORT virtual Standard_Boolean IsThePointOn(const gp_Pnt2d& P, const Standard_Real Tol,
                                                        const Standard_Boolean theAdjustPeriodic = Standard_True);
  Standard_EXPORT virtual TopAbs_Orientation Orientation(const Handle(Adaptor2d_HCurve2d)& theArc);
  Standard_EXPORT virtual TopAbs_Orientation Orientation(const Handle(Adaptor3d_HVertex)& theV);
  Standard_EXPORT virtual Standard_Boolean   Identical(const Handle(Adaptor3d_HVertex)& theV1,
                                                       const Handle(Adaptor3d_HVertex)& theV2);

  Standard_EXPORT virtual Standard_Boolean Has3d() const;
  Standard_EXPORT virtual Standard_Real    Tol3d(const Handle(Adaptor2d_HCurve2d)& theArc) const;
  Standard_EXPORT virtual Standard_Real    Tol3d(const Handle(Adaptor3d_HVertex)& theV) const;
  // The 3D point of a vertex.
  Standard_EXPORT virtual gp_Pnt Pnt(const Handle(Adaptor3d_HVertex)& theV) const;

  // Sampling (see above).  The counts compute the default samples when
  // none were computed.
  Standard_EXPORT virtual void             ComputeSamplePoints();
  Standard_EXPORT virtual Standard_Integer NbSamplesU();
  Standard_EXPORT virtual Standard_Integer NbSamplesV();
  Standard_EXPORT virtual Standard_Integer NbSamples();
  Standard_EXPORT virtual void             SamplePoint(const Standard_Integer theIndex, gp_Pnt2d& theP2d,
                                                       gp_Pnt& theP3d);
  Standard_EXPORT virtual void             SamplePnts(const Standard_Real theDefl, const Standard_Integer theNUmin,
                                                      const Standard_Integer theNVmin);
  Standard_EXPORT virtual Standard_Boolean IsUniformSampling() const;
  Standard_EXPORT void                     UParameters(TColStd_Array1OfReal& theArray) const;
  Standard_EXPORT void                     VParameters(TColStd_Array1OfReal& theArray) const;
  // The points of the samples of the last SamplePnts, U first as
  // SamplePoint numbers them; empty after ComputeSamplePoints.
  const Standard_Vector<gp_Pnt>& SamplePoints3d() const { return myGrid.Pnts; }

  // True when a bound of the domain is unbounded.
  Standard_EXPORT virtual Standard_Boolean DomainIsInfinite();

  const Handle(Adaptor3d_HSurface)& Surface() const { return mySurface; }

  DEFINE_STANDARD_RTTI(Adaptor3d_TopolTool)

protected:
  // The sampling's evaluation of a grid: the points at (theU[i], theV[j])
  // written at thePnts[j * theU.size() + i] for every place whose flag
  // theToDo holds (thePnts is sized already), returning true; or false,
  // having written nothing, to leave them to the surface's own evaluation
  // point by point, which is what this tool does.  A derived tool with a
  // faster evaluation of whole grids answers true; its points must not
  // depend on the other places asked for, since the sampling takes a point
  // evaluated once again from the grid it was measured on.
  Standard_EXPORT virtual Standard_Boolean evaluateGrid(const std::vector<Standard_Real>& theU,
                                                        const std::vector<Standard_Real>& theV,
                                                        const std::vector<char>&          theToDo,
                                                        Standard_Vector<gp_Pnt>&          thePnts) const;

private:
  // Sample parameters of one direction: nbSpans pieces per knot span (or
  // uniform), over the box whose span bounds SamplePnts took.
  void sampleParams(const Standard_Boolean theU, const Standard_Integer theNb, std::vector<Standard_Real>& theP) const;
  // Knots of one direction inside the box (B-spline), else the box's bounds.
  void spanBounds(const Standard_Boolean theU, std::vector<Standard_Real>& theBounds) const;
  // Where each run of increasing parameters theP enters a new knot span,
  // closed by theP.size().
  void spanStarts(const Standard_Boolean theU, const std::vector<Standard_Real>& theP,
                  std::vector<size_t>& theStarts) const;
  // A grid of parameters and its points, U first; the points lie in a
  // block of the kernel's pool, which keeps it warm for the next grid.
  struct Grid
  {
    std::vector<Standard_Real> U, V;
    Standard_Vector<gp_Pnt>    Pnts;
  };
  // Largest chord deflection of the grid in one direction, measured at the
  // parameters theLine of that direction subdivided once; the grid measured
  // becomes the one evaluated last.
  Standard_Real deflection(const Standard_Boolean theU, std::vector<Standard_Real>& theLine);
  // The points of theGrid, those of the grid evaluated last taken from it.
  void evaluate(Grid& theGrid) const;
  Standard_Boolean bySpans() const;
  // The arcs of the box Initialize took, made once.
  void makeArcs();

  Handle(Adaptor3d_HSurface)              mySurface;
  std::vector<Handle(Adaptor2d_HCurve2d)> myArcs;
  std::vector<TopAbs_Orientation>         myArcOri;
  size_t                                  myArcIndex;
  // Whether myArcs are made; the box they are made on.
  Standard_Boolean                        myHasArcs;
  Standard_Real                           myArcBounds[4];
  std::vector<Handle(Adaptor3d_HVertex)>  myVertices;
  size_t                                  myVertexIndex;
  std::vector<Standard_Real>              myUPars, myVPars;
  // The span bounds of each direction (spanBounds), taken once by SamplePnts.
  std::vector<Standard_Real>              myUBounds, myVBounds;
  Standard_Boolean                        myUniform;
  // SamplePnts' arguments and the box when they were sampled.
  static constexpr int                    THE_NB_KEYS = 7;
  Standard_Real                           mySampledKey[THE_NB_KEYS];
  Standard_Boolean                        myIsSampled;
  // The grid evaluated last; after SamplePnts, that of the samples
  // (myHasPnts); empty after ComputeSamplePoints.
  Grid                                    myGrid;
  Standard_Boolean                        myHasPnts;
};

#endif
