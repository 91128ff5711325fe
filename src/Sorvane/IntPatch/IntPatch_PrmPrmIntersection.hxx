// The intersection lines of two parametric surfaces, each with its domain:
// start points on or near the intersection are refined and marched into
// walking lines, which are kept in a sequence read by index.
//
// When a surface is finely sampled the start points come from a voxel grid
// (PointDepart): both surfaces are sampled on regular grids, every voxel of
// a 128^3 grid over their common box that a sample triangle of each surface
// crosses is marked once per surface, and each voxel both mark gives one
// start point, with the parameters of a sample in it or the mean of the
// nearest samples.
#ifndef IntPatch_PrmPrmIntersection_HeaderFile
#define IntPatch_PrmPrmIntersection_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <IntPatch_PrmPrmIntersection_T3Bits.hxx>
#include <IntPatch_SequenceOfLine.hxx>
#include <IntSurf_LineOn2S.hxx>
#include <StdFail_NotDone.hxx>

class IntPatch_PrmPrmIntersection
{
public:
  DEFINE_STANDARD_ALLOC

  //! Not done, no line.
  Standard_EXPORT IntPatch_PrmPrmIntersection();

  Standard_Boolean IsDone() const noexcept { return done; }

  //! StdFail_NotDone " IntPatch_PrmPrmIntersection " when not done.
  Standard_Boolean IsEmpty() const
  {
    checkDone();
    return empty;
  }
  Standard_Integer NbLines() const
  {
    checkDone();
    return lines.Length();
  }
  const Handle(IntPatch_Line)& Line(const Standard_Integer n) const
  {
    checkDone();
    return lines.Value(n);
  }

  //! Appends to LineOn2S the start points that the voxel grid finds for S1
  //! and S2, sampled 15 times as densely as the domain tools' SU1 x SV1 and
  //! SU2 x SV2 samples (at most 200 x 200).
  Standard_EXPORT void PointDepart(Handle(IntSurf_LineOn2S)& LineOn2S, const Handle(Adaptor3d_HSurface)& S1,
                                   const Standard_Integer SU1, const Standard_Integer SV1,
                                   const Handle(Adaptor3d_HSurface)& S2, const Standard_Integer SU2,
                                   const Standard_Integer SV2) const;

  //! Marks the voxels a, b, c (-1: none) and, when all three are given, the
  //! triangle they span.
  Standard_EXPORT void Remplit(const Standard_Integer a, const Standard_Integer b, const Standard_Integer c,
                               IntPatch_PrmPrmIntersection_T3Bits& Map) const;
  Standard_EXPORT void RemplitTri(const Standard_Integer x1, const Standard_Integer y1, const Standard_Integer z1,
                                  const Standard_Integer x2, const Standard_Integer y2, const Standard_Integer z2,
                                  const Standard_Integer x3, const Standard_Integer y3, const Standard_Integer z3,
                                  IntPatch_PrmPrmIntersection_T3Bits& Map) const;
  Standard_EXPORT void RemplitLin(const Standard_Integer x1, const Standard_Integer y1, const Standard_Integer z1,
                                  const Standard_Integer x2, const Standard_Integer y2, const Standard_Integer z2,
                                  IntPatch_PrmPrmIntersection_T3Bits& Map) const;

  //! The faces of the box [x1, x2] x [y1, y2] x [z1, z2] beyond which the
  //! point lies: 1, 2, 4 below the x, y, z minima, 8, 16, 32 above the
  //! maxima (a point on the box has code 0).
  Standard_Integer CodeReject(const Standard_Real x1, const Standard_Real y1, const Standard_Real z1,
                              const Standard_Real x2, const Standard_Real y2, const Standard_Real z2,
                              const Standard_Real x3, const Standard_Real y3, const Standard_Real z3) const noexcept
  {
    return (x1 > x3 ? 1 : 0) + (y1 > y3 ? 2 : 0) + (z1 > z3 ? 4 : 0) + (x3 > x2 ? 8 : 0) + (y3 > y2 ? 16 : 0)
           + (z3 > z2 ? 32 : 0);
  }

  //! The voxel grid: 128 cells a side, voxel (i, j, k) numbered
  //! i + 128 j + 16384 k.
  Standard_Integer GridSize() const noexcept { return 128; }
  Standard_Boolean InGrid(const Standard_Integer c) const noexcept { return c >= 0 && c < 128; }
  Standard_Integer VoxelIndex(const Standard_Integer i, const Standard_Integer j,
                              const Standard_Integer k) const noexcept
  {
    return i | (j << 7) | (k << 14);
  }
  void VoxelCoordinates(const Standard_Integer theIndex, Standard_Integer& i, Standard_Integer& j,
                        Standard_Integer& k) const noexcept
  {
    i = theIndex & 127;
    j = (theIndex >> 7) & 127;
    k = theIndex >> 14;
  }

private:
  void checkDone() const
  {
    if (!done)
      throw StdFail_NotDone(" IntPatch_PrmPrmIntersection ");
  }

  Standard_Boolean        done;
  Standard_Boolean        empty;
  IntPatch_SequenceOfLine lines;
};

#endif
