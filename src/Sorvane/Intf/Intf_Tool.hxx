// Clipping of an unbounded curve (a line, a hyperbola or a parabola, in the
// plane or in space) by an axis-aligned box: the parameter intervals
// (segments, numbered from 1) of the curve inside the box, and a box
// around the clipped part.
//
// A line gives one segment, also when it misses a finite box (its begin is
// then above its end); on a side that is open the interval runs to
// -Precision::Infinite() or +Precision::Infinite().  A conic gives its
// segments in the order of its crossings with the box's sides, at most 6.
// A whole domain gives the whole curve ([-100, 100] for a hyperbola in
// space); a void domain gives nothing.  Each clipping first clears the
// previous results and makes the output box void.
#ifndef Intf_Tool_HeaderFile
#define Intf_Tool_HeaderFile

#include <Bnd_Box.hxx>
#include <Bnd_Box2d.hxx>

class gp_Lin2d;
class gp_Hypr2d;
class gp_Parab2d;
class gp_Lin;
class gp_Hypr;
class gp_Parab;

class Intf_Tool
{
public:
  DEFINE_STANDARD_ALLOC

  // No segment.
  Intf_Tool() noexcept : nbSeg(0) {}

  Standard_EXPORT void Lin2dBox(const gp_Lin2d& theLine, const Bnd_Box2d& theDomain, Bnd_Box2d& theBoxLin);
  Standard_EXPORT void Hypr2dBox(const gp_Hypr2d& theHypr, const Bnd_Box2d& theDomain, Bnd_Box2d& theBoxHypr);
  Standard_EXPORT void Parab2dBox(const gp_Parab2d& theParab, const Bnd_Box2d& theDomain,
                                  Bnd_Box2d& theBoxParab);

  Standard_EXPORT void LinBox(const gp_Lin& theLine, const Bnd_Box& theDomain, Bnd_Box& theBoxLin);
  Standard_EXPORT void HyprBox(const gp_Hypr& theHypr, const Bnd_Box& theDomain, Bnd_Box& theBoxHypr);
  Standard_EXPORT void ParabBox(const gp_Parab& theParab, const Bnd_Box& theDomain, Bnd_Box& theBoxParab);

  Standard_Integer NbSegments() const noexcept { return nbSeg; }

  // The bounds of segment theIndex; Standard_OutOfRange outside
  // 1 .. NbSegments.
  Standard_EXPORT Standard_Real BeginParam(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real EndParam(const Standard_Integer theIndex) const;

private:
  // The crossings of the conic with the box's sides (2D) or faces (3D),
  // sorted by parameter; their number.
  Standard_Integer Inters2d(const gp_Hypr2d& theCurve, const Bnd_Box2d& theDomain);
  Standard_Integer Inters2d(const gp_Parab2d& theCurve, const Bnd_Box2d& theDomain);
  Standard_Integer Inters3d(const gp_Hypr& theCurve, const Bnd_Box& theDomain);
  Standard_Integer Inters3d(const gp_Parab& theCurve, const Bnd_Box& theDomain);

  friend struct Intf_ToolAccess;

  Standard_Integer nbSeg;
  Standard_Real    beginOnCurve[6];
  Standard_Real    endOnCurve[6];
  Standard_Integer bord[12];
  Standard_Real    xint[12];
  Standard_Real    yint[12];
  Standard_Real    zint[12];
  Standard_Real    parint[12];
};

#endif
