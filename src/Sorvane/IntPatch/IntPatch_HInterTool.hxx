// What the intersection algorithms ask of a surface adaptor, a restriction
// arc of a domain and a vertex of a domain: sample counts, sample points
// of a surface, the range of an arc, the projection of a 2D point on an
// arc, and the parameter and tolerance of a vertex on an arc.
//
// The last group (HasBeenSeen to IsAllSolution) is how a boundary search
// would read solutions known in advance on an arc.  This tool knows none:
// HasBeenSeen is false for every arc, and the operations that would read a
// known solution raise Standard_OutOfRange (empty message).
//
// Sample points.  NbSamplePoints stores the surface box (unbounded sides
// brought to finite values: both sides unbounded give [-1e5, 1e5], one
// side the other one -+ 2e5) and counts (NbSamplesU / 2 + 1) x
// (NbSamplesV / 2 + 1) points; SamplePoint lays a grid of exactly as many
// points over the stored box, slightly perturbed by cell, or, for fewer
// than 6 points, five fixed points near the quarters of the box.
#ifndef IntPatch_HInterTool_HeaderFile
#define IntPatch_HInterTool_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <Adaptor3d_HVertex.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

class IntPatch_HInterTool
{
public:
  DEFINE_STANDARD_ALLOC

  IntPatch_HInterTool() noexcept {}

  // Sample counts of a surface by kind; the two parameters are not used.
  Standard_EXPORT static Standard_Integer NbSamplesU(const Handle(Adaptor3d_HSurface)& S, const Standard_Real u1,
                                                     const Standard_Real u2);
  Standard_EXPORT static Standard_Integer NbSamplesV(const Handle(Adaptor3d_HSurface)& S, const Standard_Real v1,
                                                     const Standard_Real v2);

  // Stores the surface box and answers the number of sample points.
  Standard_EXPORT Standard_Integer NbSamplePoints(const Handle(Adaptor3d_HSurface)& S);
  // Sample point Index (from 1) of the box stored by NbSamplePoints.
  Standard_EXPORT void SamplePoint(const Handle(Adaptor3d_HSurface)& S, const Standard_Integer Index, Standard_Real& U,
                                   Standard_Real& V) const;

  // Sample count of an arc by kind.
  Standard_EXPORT static Standard_Integer NbSamplesOnArc(const Handle(Adaptor2d_HCurve2d)& A);

  static void Bounds(const Handle(Adaptor2d_HCurve2d)& C, Standard_Real& Ufirst, Standard_Real& Ulast)
  {
    Ufirst = C->FirstParameter();
    Ulast  = C->LastParameter();
  }

  // The nearest point of C to P; false, outputs untouched, when the
  // extremum search fails or finds nothing.  Among equally near extrema
  // the first listed wins.
  Standard_EXPORT static Standard_Boolean Project(const Handle(Adaptor2d_HCurve2d)& C, const gp_Pnt2d& P,
                                                  Standard_Real& Paramproj, gp_Pnt2d& Ptproj);

  // Parametric tolerance and parameter of a vertex on an arc.
  static Standard_Real Tolerance(const Handle(Adaptor3d_HVertex)& V, const Handle(Adaptor2d_HCurve2d)& C)
  {
    return V->Resolution(C);
  }
  static Standard_Real Parameter(const Handle(Adaptor3d_HVertex)& V, const Handle(Adaptor2d_HCurve2d)& C)
  {
    return V->Parameter(C);
  }

  // Solutions known in advance on an arc: none.
  static Standard_Boolean HasBeenSeen(const Handle(Adaptor2d_HCurve2d)&) noexcept { return Standard_False; }
  static Standard_Integer NbPoints(const Handle(Adaptor2d_HCurve2d)&) noexcept { return 0; }
  Standard_EXPORT static void Value(const Handle(Adaptor2d_HCurve2d)& C, const Standard_Integer Index, gp_Pnt& Pt,
                                    Standard_Real& Tol, Standard_Real& U);
  static Standard_Boolean IsVertex(const Handle(Adaptor2d_HCurve2d)&, const Standard_Integer) noexcept
  {
    return Standard_False;
  }
  Standard_EXPORT static void Vertex(const Handle(Adaptor2d_HCurve2d)& C, const Standard_Integer Index,
                                     Handle(Adaptor3d_HVertex)& V);
  static Standard_Integer NbSegments(const Handle(Adaptor2d_HCurve2d)&) noexcept { return 0; }
  Standard_EXPORT static Standard_Boolean HasFirstPoint(const Handle(Adaptor2d_HCurve2d)& C,
                                                        const Standard_Integer Index, Standard_Integer& IndFirst);
  Standard_EXPORT static Standard_Boolean HasLastPoint(const Handle(Adaptor2d_HCurve2d)& C,
                                                       const Standard_Integer Index, Standard_Integer& IndLast);
  static Standard_Boolean IsAllSolution(const Handle(Adaptor2d_HCurve2d)&) noexcept { return Standard_False; }

private:
  Standard_Real myUinf = 0.0;
  Standard_Real myVinf = 0.0;
  Standard_Real myUsup = 0.0;
  Standard_Real myVsup = 0.0;
};

#endif
