// Trimming of unbounded surfaces for the surface intersection driver.  The
// marching intersectors need finite parameter ranges: an unbounded surface
// met by a bounded one is cut to a size taken from where the bounded one
// lies (SampleExtremePoints, then TrimUnboundedSurface); a pair of unbounded
// surfaces is cut along its straight, parabolic and hyperbolic isolines to
// a size given by the caller (TrimUnboundedPair, with ClampIsoRange).
//
// The caller's surfaces are never changed: a trim is a new adaptor made by
// the adaptor's own UTrim and VTrim (tolerance 1e-7).  Nothing is raised
// here; exceptions of the adaptors and the geometry pass through.
#ifndef IntPatch_Intersection_Trim_HeaderFile
#define IntPatch_Intersection_Trim_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <GeomAbs_CurveType.hxx>
#include <GeomAbs_SurfaceType.hxx>
#include <gp_Pnt.hxx>

class IntPatch_Intersection_Trim
{
public:
  DEFINE_STANDARD_ALLOC

  // The points of S nearest to and farthest from the origin on the 5 x 5
  // grid of its parameter box (bounds included).  A direction of zero width
  // is sampled once.
  Standard_EXPORT static void SampleExtremePoints(const Handle(Adaptor3d_HSurface)& S, gp_Pnt& Nearest,
                                                  gp_Pnt& Farthest);

  // G cut to [-1000 TP, 1000 TP] along each infinite parameter bound, V
  // first, then U.  TP is the largest parameter magnitude among the
  // projections onto G of Nearest, Farthest and the corners of the cube
  // centred at the origin that holds the ball through Farthest (so the
  // projection of every point sampled between them); only extrema actually
  // found count, and TP falls back to AP when none is found or all lie at
  // parameter 0.  GTrimmed is G itself when no bound is infinite.
  Standard_EXPORT static void TrimUnboundedSurface(const gp_Pnt& Nearest, const gp_Pnt& Farthest,
                                                   const Handle(Adaptor3d_HSurface)& G, const Standard_Real AP,
                                                   Handle(Adaptor3d_HSurface)& GTrimmed);

  // The range [First, Last] of an isoline of type Type, clamped to a length
  // TV for lines and parabolas and to |t| <= 4 for hyperbolas longer than
  // 10; Trim tells whether it was clamped (NewFirst, NewLast are First,
  // Last otherwise).
  Standard_EXPORT static void ClampIsoRange(const GeomAbs_CurveType Type, const Standard_Real First,
                                            const Standard_Real Last, const Standard_Real TV,
                                            Standard_Real& NewFirst, Standard_Real& NewLast, Standard_Boolean& Trim);

  // S1T and S2T arrive as S1 and S2 and are replaced by their trims, V then
  // U, along the directions whose mid isolines ClampIsoRange clamps (an
  // offset surface answers by its basis).  T1 and T2 are the surfaces'
  // types.  Nothing is trimmed when one of the four mid isolines is null.
  Standard_EXPORT static void TrimUnboundedPair(const Handle(Adaptor3d_HSurface)& S1, const GeomAbs_SurfaceType T1,
                                                const Handle(Adaptor3d_HSurface)& S2, const GeomAbs_SurfaceType T2,
                                                const Standard_Real TV, Handle(Adaptor3d_HSurface)& S1T,
                                                Handle(Adaptor3d_HSurface)& S2T);
};

#endif
