// The IGES data package: its initialisation and its protocol.
//
// Init prepares, once per process, what the other IGES packages rely on:
// the package protocol and its two default modules (registered for that
// protocol in the general and specific libraries), the static parameters
// "read.iges.*" and "write.iges.*" with their defaults, the IGES message
// file, and the template model "iges" from which new IGES models take their
// default header.  The message file "IGES" installed with the library (in
// <prefix>/share/qvr/resources, found from the directory of the library
// itself; a library used from its build tree reads the copy of the source
// tree) gives every key of the IGES packages a text; then a file "IGES" in
// the directory named by QVR_XSMessage, when there is one, is loaded and its
// texts replace those of the same keys.  When no file can be found the keys
// have no texts, and checks then show the keys.  Init may be called any
// number of times: the handles, the static parameters and the template of
// the first call stay.
//
// Static parameters (family "XSTEP"), with their defaults:
//   read.iges.bspline.approxd1.mode  Off / On                      Off
//   read.iges.bspline.continuity     integer 0 to 2                1
//   write.iges.header.receiver       text                          ""
//   write.iges.header.author         text                          the user's login name
//   write.iges.header.company        text                          ""
//   write.iges.unit                  INCH MM ?? FT MI M KM MIL UM CM UIN (1 to 11)   MM
//   write.iges.brep.mode             Faces / BRep                  Faces
//   write.convertsurface.mode        Off / On                      Off
//   write.iges.resource.name         text                          "IGES"
//   read.iges.resource.name          text                          "IGES"
//   write.iges.sequence              text                          "ToIGES"
//   read.iges.sequence               text                          "FromIGES"
//   read.iges.onlyvisible            Off / On                      Off
//   read.iges.faulty.entities        Off / On                      Off
//   write.iges.plane.mode            Plane / BSpline               Plane
//   write.iges.offset.mode           On / Off                      On
//   write.iges.header.product        text                          "Veltrane IGES processor 6.9"
// The enumerations are numbered from 0, write.iges.unit from 1.
#ifndef IGESData_HeaderFile
#define IGESData_HeaderFile

#include <IGESData_Protocol.hxx>

class IGESData
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void Init();
  // The package protocol, null before the first Init.
  Standard_EXPORT static Handle(IGESData_Protocol) Protocol();
};

#endif
