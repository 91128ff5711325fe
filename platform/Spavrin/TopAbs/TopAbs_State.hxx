// The position of a point or a shape relative to a domain.
//
// Fixed values, read as integers by callers:
//   0 TopAbs_IN       inside the domain
//   1 TopAbs_OUT      outside the domain
//   2 TopAbs_ON       on its boundary
//   3 TopAbs_UNKNOWN  not determined
#ifndef TopAbs_State_HeaderFile
#define TopAbs_State_HeaderFile

enum TopAbs_State
{
  TopAbs_IN      = 0,
  TopAbs_OUT     = 1,
  TopAbs_ON      = 2,
  TopAbs_UNKNOWN = 3
};

#endif
