// The operators of shape processing.  Each works in place on the faces of
// the context's shape (the sub-shapes it changes are shared by every shape
// that uses them) and records against a face what it could not do; edges
// and wires outside faces are left alone.  Parameters are read under the
// prefix given ("<sequence>.<operator>.<parameter>", see
// ShapeProcess_Context::RealVal):
//
// FixEdges2d (MaxTolerance, default the maximal tolerance): on each face,
// an edge without a parameter curve gets one (ShapeFix_Edge::FixAddPCurve:
// the 3D curve in the plane's frame, or its projection on another surface),
// the edge's tolerance covering the distance between the two; warning
// "ShapeProcess_25" on the face (the distance and MaxTolerance) when that
// exceeds MaxTolerance (the curve is kept: the face would have no area
// without it), "ShapeProcess_8" when none could be made; a parameter curve
// that runs against its edge is reversed (ShapeFix_Edge::FixReversed2d).
//
// BuildCurves3d (Tolerance, default the precision): each edge without a 3D
// curve (degenerated edges excepted) gets one from its parameter curve and
// surface (ShapeBuild_Edge::BuildCurve3d, within Tolerance), and its
// vertices grow to the new curve's ends.  An edge built from its only
// parameter curve is same-parameter by construction: its tolerance becomes
// the distance between the two (at least Precision::Confusion()), and the
// context keeps it among its same-parameter edges.  Warning
// "ShapeProcess_5" on the face when no curve could be built.
//
// SameParameter (MaxTolerance, default the maximal tolerance): each edge
// with a 3D curve and parameter curves, other than the context's
// same-parameter edges still as they were left (one parameter curve on the
// 3D curve's range, within MaxTolerance), is made same-parameter
// (ShapeFix_Edge::FixSameParameter: a parameter curve that misses the
// edge's tolerance is fitted to the 3D curve, and the tolerance raised only
// to what the better of the two curves needs).  When that exceeds
// MaxTolerance, or a parameter curve could be neither given the 3D range
// nor fitted, and the edge lies on one surface only,
// the 3D curve is rebuilt from the parameter curve instead and the edge
// measured again (the better of the two outcomes is kept).  An edge still
// above MaxTolerance, or still not same-parameter, gets warning
// "ShapeProcess_6" on its face, its tolerance limited to MaxTolerance.  The
// context's same-parameter edges are forgotten after.
//
// FixWireConnected (Tolerance, default the maximal tolerance): in each wire
// of each face, closed, every joint whose two vertices lie within Tolerance
// of each other is made to share one vertex whose tolerance covers the gap
// (ShapeFix_Wire::FixConnected).  A wire that keeps an open joint gets
// warning "ShapeProcess_4" on its face (the number of the wire in the face,
// the number of open joints, the largest gap and Tolerance).
//
// FixFaceOrientation (no parameter): on a surface periodic in u or v, a
// parameter curve lying whole periods outside the surface's bounds, away
// from the edge before it in its wire, is moved back beside it; each face
// then gets the second parameter curve of its seams (an edge used twice in
// a wire, ShapeFix_Face::FixSeams), its curves moved by whole periods beside
// their neighbours (ShapeFix_Face::FixPeriods), then its loops are made to run as the kernel
// expects on the face taken forward, the outer one counter-clockwise in the
// parameter space and the holes clockwise (ShapeFix_Face::FixOrientation).
// A face of a shell keeps the orientation of each of its edges as seen from
// the shell: when its loops all run the wrong way, they are reversed and the
// face is turned in its shell.  Other faces have each wrong wire reversed.
// A face whose loops cannot be told apart is left as it is, with warning
// "ShapeProcess_9" (the reason).
//
// LimitTolerance (Min, default 0; Max, default the maximal tolerance):
// brings every tolerance of the shape into [Min, Max]
// (ShapeFix_ShapeTolerance::LimitTolerance), then raises each edge's to
// cover its faces' and each vertex's to cover its edges'
// (ShapeFix_ShapeTolerance::FixHierarchy).  Edges and vertices outside
// faces are limited too.
//
// ValidateShape (MaxTolerance, default the maximal tolerance; Resolution,
// default 1e-5): measures every face, edge and shell
// (ShapeAnalysis_ShapeValidity, Resolution, at least 1e-7, being the
// absolute term of the true-distance rule), mends what fails and measures
// again.
// A use of an edge without parameter curve gets one
// (ShapeFix_Edge::FixAddPCurve), an edge without 3D curve one from its
// parameter curve (ShapeBuild_Edge::BuildCurve3d); a seam gets its second
// curve and a face its loops turned the kernel's way, a face of a shell
// being turned in the shell with its loops (ShapeFix_Face); a closed shell
// whose faces use an edge twice the same way has the smaller part of its
// faces turned; a face marked natural whose wires are not its surface's
// bounds loses the mark.  An edge whose curves lie further apart than its
// tolerance, or than twice the true distance of its 3D curve to its
// surfaces plus the term, tries in turn a parameter curve recomputed by
// projection of the 3D curve (ShapeConstruct_ProjectCurveOnSurface), a
// refit (ShapeFix_Edge::FixSameParameter) and, on one face only, the 3D
// curve rebuilt from the parameter curve, keeping each that brings the
// curves closer; its tolerance then becomes what its curves need (their
// largest distance, 5 % over it), within its faces' tolerances and
// MaxTolerance.  A vertex left by its parameter curves further than its
// tolerance grows to cover the gap (within MaxTolerance); tolerances are
// then raised to 1e-7 and along the hierarchy.  A face whose joints are
// open in the parameter space, or whose loops go round its surface without
// bounding it, also has its curves moved by whole periods beside their
// neighbours and a pole edge running round the wrong part of its pole
// turned (ShapeFix_Face::FixPeriods), as has every face whose curves the
// mends projected or bent again; a curve projected again keeps the period
// of the curve it replaces.  Each defect still measured gets a warning on
// its face, edge, vertex or shell naming the defect and its figures (keys
// "ShapeProcess_10" to "ShapeProcess_24", "ShapeProcess_26").
#ifndef ShapeProcess_OperLibrary_HeaderFile
#define ShapeProcess_OperLibrary_HeaderFile

#include <ShapeProcess_Context.hxx>

#include <string>

class ShapeProcess_OperLibrary
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void FixEdges2d(const Handle(ShapeProcess_Context)& theContext, const std::string& thePrefix);
  Standard_EXPORT static void BuildCurves3d(const Handle(ShapeProcess_Context)& theContext,
                                            const std::string&                  thePrefix);
  Standard_EXPORT static void SameParameter(const Handle(ShapeProcess_Context)& theContext,
                                            const std::string&                  thePrefix);
  Standard_EXPORT static void FixWireConnected(const Handle(ShapeProcess_Context)& theContext,
                                               const std::string&                  thePrefix);
  Standard_EXPORT static void FixFaceOrientation(const Handle(ShapeProcess_Context)& theContext,
                                                 const std::string&                  thePrefix);
  Standard_EXPORT static void LimitTolerance(const Handle(ShapeProcess_Context)& theContext,
                                             const std::string&                  thePrefix);
  Standard_EXPORT static void ValidateShape(const Handle(ShapeProcess_Context)& theContext,
                                            const std::string&                  thePrefix);
};

#endif
