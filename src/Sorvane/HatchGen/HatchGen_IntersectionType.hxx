// How a hatching meets an element at a point: a true crossing, a crossing
// at an end of the element (touch), a tangency, or not known.
#ifndef HatchGen_IntersectionType_HeaderFile
#define HatchGen_IntersectionType_HeaderFile

enum HatchGen_IntersectionType
{
  HatchGen_TRUE,
  HatchGen_TOUCH,
  HatchGen_TANGENT,
  HatchGen_UNDETERMINED
};

#endif
