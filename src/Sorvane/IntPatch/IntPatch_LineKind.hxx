#ifndef IntPatch_LineKind_HeaderFile
#define IntPatch_LineKind_HeaderFile
// The kind of an intersection line: the five conics, then the analytic,
// walking and restriction lines.
enum IntPatch_LineKind
{
  IntPatch_KindLine,
  IntPatch_KindCircle,
  IntPatch_KindEllipse,
  IntPatch_KindParabola,
  IntPatch_KindHyperbola,
  IntPatch_KindAnalytic,
  IntPatch_KindWalking,
  IntPatch_KindRestriction
};
#endif
