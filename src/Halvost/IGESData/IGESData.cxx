/*
 * Sets up the process-wide state of the IGES packages and hands out their protocol. Init fills the
 * shared PackageState, then, while no template "iges" exists, registers the static parameters,
 * loads the messages and builds a header that goes into the template model. The order matters:
 * several header fields are read back from the parameters, so a parameter has to be registered
 * before the field that uses it.
 */
#include <IGESData.hxx>

#include <IGESData_DefaultGeneral.hxx>
#include <IGESData_DefaultSpecific.hxx>
#include <IGESData_GlobalSection.hxx>
#include <IGESData_IGESModel.hxx>
#include <Interface_Static.hxx>
#include <Message_MsgFile.hxx>
#include <OSD_Process.hxx>
#include <Quantity_Date.hxx>

#include <dlfcn.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace
{
struct PackageState
{
  Handle(IGESData_Protocol)        myProtocol;
  Handle(IGESData_DefaultGeneral)  myGeneral;
  Handle(IGESData_DefaultSpecific) mySpecific;
};

// The state is built on first use, so Init and Protocol also work when called during static
// initialisation.
PackageState& packageState()
{
  static PackageState THE_STATE;
  return THE_STATE;
}

// Declares an enumerated parameter: type 'e' creates it and the '&' calls edit its definition.
// theMatch gives the number of the first value and each "eval" adds a text under the next number,
// so the order of theValues fixes the integers that IVal returns.
void initEnum(const char* theName, const char* theMatch, std::initializer_list<const char*> theValues)
{
  Interface_Static::Init("XSTEP", theName, 'e', "");
  Interface_Static::Init("XSTEP", theName, '&', theMatch);
  for (const char* aValue : theValues)
    Interface_Static::Init("XSTEP", theName, '&', (std::string("eval ") + aValue).c_str());
}

void initStatics()
{
  Interface_Static::Standards();

  initEnum("read.iges.bspline.approxd1.mode", "ematch 0", {"Off", "On"});
  Interface_Static::SetIVal("read.iges.bspline.approxd1.mode", 0);

  Interface_Static::Init("XSTEP", "read.iges.bspline.continuity", 'i', "1");
  Interface_Static::Init("XSTEP", "read.iges.bspline.continuity", '&', "imin 0");
  Interface_Static::Init("XSTEP", "read.iges.bspline.continuity", '&', "imax 2");

  Interface_Static::Init("XSTEP", "write.iges.header.receiver", 't', "");
  Interface_Static::Init("XSTEP", "write.iges.header.author", 't', OSD_Process::UserName().ToCString());
  Interface_Static::Init("XSTEP", "write.iges.header.company", 't', "");

  initEnum("write.iges.unit",
           "enum 1",
           {"INCH", "MM", "??", "FT", "MI", "M", "KM", "MIL", "UM", "CM", "UIN"});
  Interface_Static::SetCVal("write.iges.unit", "MM");

  initEnum("write.iges.brep.mode", "ematch 0", {"Faces", "BRep"});
  Interface_Static::SetIVal("write.iges.brep.mode", 0);
  initEnum("write.convertsurface.mode", "ematch 0", {"Off", "On"});
  Interface_Static::SetIVal("write.convertsurface.mode", 0);

  Interface_Static::Init("XSTEP", "write.iges.resource.name", 't', "IGES");
  Interface_Static::Init("XSTEP", "read.iges.resource.name", 't', "IGES");
  Interface_Static::Init("XSTEP", "write.iges.sequence", 't', "ToIGES");
  Interface_Static::Init("XSTEP", "read.iges.sequence", 't', "FromIGES");

  initEnum("read.iges.onlyvisible", "ematch 0", {"Off", "On"});
  Interface_Static::SetIVal("read.iges.onlyvisible", 0);
  initEnum("read.iges.faulty.entities", "ematch 0", {"Off", "On"});
  Interface_Static::SetIVal("read.iges.faulty.entities", 0);
  initEnum("write.iges.plane.mode", "ematch 0", {"Plane", "BSpline"});
  Interface_Static::SetIVal("write.iges.plane.mode", 0);
  // On comes first here, so 0 means On, unlike in the Off / On parameters above.
  initEnum("write.iges.offset.mode", "ematch 0", {"On", "Off"});
  Interface_Static::SetIVal("write.iges.offset.mode", 0);
}

// Anchors the look-up of the file this library was loaded from.
const char THE_LIBRARY_ANCHOR = 0;

Standard_Boolean isReadable(const std::string& thePath)
{
  return std::ifstream(thePath).good();
}

// The resource directory installed with the library: its place relative to
// the library's own directory is fixed at build time
// (QVR_HALVOST_RESOURCE_RELDIR).  A library used from its build tree finds
// no message file there and takes the resources of the source tree
// (QVR_HALVOST_RESOURCE_SRCDIR).
std::string resourceDirectory()
{
  Dl_info anInfo;
  if (dladdr(&THE_LIBRARY_ANCHOR, &anInfo) != 0 && anInfo.dli_fname != nullptr)
  {
    const std::string      aLibrary(anInfo.dli_fname);
    const std::string::size_type aSlash = aLibrary.rfind('/');
    // A name without a slash has no directory part, so the current directory is taken;
    // "/opt/lib/libx.so" gives "/opt/lib".
    const std::string aDir = aSlash == std::string::npos ? std::string(".") : aLibrary.substr(0, aSlash);
    const std::string anInstalled = aDir + "/" QVR_HALVOST_RESOURCE_RELDIR;
    if (isReadable(anInstalled + "/IGES"))
      return anInstalled;
  }
  return QVR_HALVOST_RESOURCE_SRCDIR;
}

// The directory of the shape-processing resource "IGES", registered as the
// static parameter "xstep.resource.dir": the one named by the environment
// variable QVR_XSProcessing when it holds such a file, else the
// sub-directory "processing" of the resource directory.
void registerProcessingDirectory(const std::string& theResources)
{
  std::string      aDir = theResources + "/processing";
  const char* const anEnv = std::getenv("QVR_XSProcessing");
  if (anEnv != nullptr && anEnv[0] != '\0' && isReadable(std::string(anEnv) + "/IGES"))
    aDir = anEnv;
  Interface_Static::Init("XSTEP", "xstep.resource.dir", 't', aDir.c_str());
}

Handle(TCollection_HAsciiString) staticText(const char* theName)
{
  // The text is copied, so a header field does not follow later changes of the parameter.
  return new TCollection_HAsciiString(Interface_Static::CVal(theName));
}
} // namespace

Handle(IGESData_Protocol) IGESData::Protocol()
{
  return packageState().myProtocol;
}

void IGESData::Init()
{
  PackageState& aState = packageState();
  // Each handle is created only when null, so later calls keep the same objects. The protocol
  // comes first because the two modules are registered for it.
  if (aState.myProtocol.IsNull())
    aState.myProtocol = new IGESData_Protocol();
  if (aState.myGeneral.IsNull())
    aState.myGeneral = new IGESData_DefaultGeneral();
  if (aState.mySpecific.IsNull())
    aState.mySpecific = new IGESData_DefaultSpecific();

  if (Interface_InterfaceModel::HasTemplate("iges"))
    return;

  initStatics();
  // The texts of the environment's message file replace those installed.
  const std::string aResources = resourceDirectory();
  Message_MsgFile::LoadFile((aResources + "/IGES").c_str());
  registerProcessingDirectory(aResources);
  Message_MsgFile::LoadFromEnv("QVR_XSMessage", "IGES", "");

  // The product text, then its parameter.
  const TCollection_AsciiString aProduct = TCollection_AsciiString("Veltrane ") + "IGES" + " processor 6.9";
  // Needed before the global section is filled, as its send name is read back from this parameter.
  Interface_Static::Init("XSTEP", "write.iges.header.product", 't', aProduct.ToCString());

  IGESData_GlobalSection aGS;
  aGS.SetSeparator(',');
  aGS.SetEndMark(';');
  aGS.SetSendName(staticText("write.iges.header.product"));
  aGS.SetFileName(new TCollection_HAsciiString("Filename.iges"));
  aGS.SetSystemId(new TCollection_HAsciiString("Veltrane 6.9"));
  aGS.SetInterfaceVersion(new TCollection_HAsciiString(aProduct));
  // The values 308 and 15 are the decimal exponent and digit limits of an IEEE double, given here
  // for both precisions.
  aGS.SetIntegerBits(32);
  aGS.SetMaxPower10Single(308);
  aGS.SetMaxDigitsSingle(15);
  aGS.SetMaxPower10Double(308);
  aGS.SetMaxDigitsDouble(15);
  aGS.SetReceiveName(staticText("write.iges.header.receiver"));
  aGS.SetScale(1.0);
  // Flag and name come from the same parameter and so agree: by default 2 and "MM".
  aGS.SetUnitFlag(Interface_Static::IVal("write.iges.unit"));
  aGS.SetUnitName(staticText("write.iges.unit"));
  aGS.SetLineWeightGrad(1);
  aGS.SetMaxLineWeight(0.01);
  const Standard_Integer           aYear = OSD_Process::SystemDate().Year();
  Handle(TCollection_HAsciiString) aDate = IGESData_GlobalSection::NewDateString(0, 0, 0, 0, 0, 0, aYear > 1999 ? -1 : 0);
  // One string serves as the date and as the last change date, so the two cannot differ by a
  // second.
  aGS.SetDate(aDate);
  aGS.SetResolution(0.0001);
  aGS.SetMaxCoord(0.0);
  aGS.SetAuthorName(staticText("write.iges.header.author"));
  aGS.SetCompanyName(staticText("write.iges.header.company"));
  // Flag 11 is the highest version that IGESData_BasicEditor names ("5.3"), and drafting standard
  // 0 is its "(None)".
  aGS.SetIGESVersion(11);
  aGS.SetDraftingStandard(0);
  aGS.SetLastChangeDate(aDate);
  aGS.SetApplicationProtocol(new TCollection_HAsciiString(""));

  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  aModel->SetGlobalSection(aGS);
  // Registered last, since Init takes the template as the sign that the set-up is complete: after
  // an exception further up, the next call goes through the set-up again.
  Interface_InterfaceModel::SetTemplate("iges", aModel);
}
