// The package of the IGES drawing and view entities: views and perspective
// views (type 410), drawings (404), the views-visible, planar, label
// display and segmented views-visible associativities (402 forms 3, 4, 16,
// 5 and 19), circular and rectangular subfigure arrays (414, 412), network
// subfigures and their definitions (420, 320) and connect points (132).
//
// Init registers the package once per process, after the dimension and
// annotation package (IGESDimen::Init, called on every Init): its protocol,
// its general module in the general library, a read-write module in the
// reader library and another in the writer library, and its specific
// module, all for the package protocol.  Only the first call registers; it
// must be complete before any reading, writing or second call starts.
#ifndef IGESDraw_HeaderFile
#define IGESDraw_HeaderFile

#include <IGESDraw_Protocol.hxx>

class IGESDraw
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void Init();
  // The package protocol, null before the first Init.
  Standard_EXPORT static Handle(IGESDraw_Protocol) Protocol();
};

#endif
