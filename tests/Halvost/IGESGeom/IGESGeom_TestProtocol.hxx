// A protocol of the curve and surface entities for the tests of their Tools:
// the entity classes, in case order, read, written, checked, copied and
// dumped through their Tools.
#ifndef IGESGeom_TestProtocol_HeaderFile
#define IGESGeom_TestProtocol_HeaderFile

#include <IGESData_Protocol.hxx>

namespace IGESGeomTest
{
// Registered on first use; builds on the structural-entity protocol.
Handle(IGESData_Protocol) TestProtocol();
} // namespace IGESGeomTest

#endif
