#include "harnox/app/HarnoxShellStrings.h"

#include "harnox/app/HarnoxLocaleController.h"

#include <array>
#include <cstddef>
#include <utility>

namespace harnox {
namespace {

// The fixed texts of one language; the feedback label is the text before the
// domain, the domain and the text after it.
struct ShellTexts {
    std::string_view code;
    std::string_view switchToDark;
    std::string_view switchToSystem;
    std::string_view switchToLight;
    std::string_view languageTooltip;
    std::string_view about;
    std::string_view moreActions;
    std::string_view aboutNote;
    std::string_view tagline;
    std::string_view feedbackBefore;
    std::string_view feedbackAfter;
};

// One row per language, in the order of HarnoxLocale.
constexpr std::array<ShellTexts, 16> shellTexts = {{
    {
        .code = "en",
        .switchToDark = "Switch to dark",
        .switchToSystem = "Switch to system",
        .switchToLight = "Switch to light",
        .languageTooltip = "Interface language",
        .about = "About",
        .moreActions = "More actions",
        .aboutNote = "This utility is free to use and share.",
        .tagline = "utilities for your PC",
        .feedbackBefore = "Feedback on ",
        .feedbackAfter = "",
    },
    {
        .code = "ru",
        .switchToDark = "Включить тёмную тему",
        .switchToSystem = "Системная тема",
        .switchToLight = "Включить светлую тему",
        .languageTooltip = "Язык интерфейса",
        .about = "О программе",
        .moreActions = "Другие действия",
        .aboutNote = "Эта утилита бесплатна — пользуйтесь и делитесь.",
        .tagline = "утилиты для ПК",
        .feedbackBefore = "Обратная связь на ",
        .feedbackAfter = "",
    },
    {
        .code = "id",
        .switchToDark = "Beralih ke tema gelap",
        .switchToSystem = "Tema sistem",
        .switchToLight = "Beralih ke tema terang",
        .languageTooltip = "Bahasa antarmuka",
        .about = "Tentang",
        .moreActions = "Tindakan lainnya",
        .aboutNote = "Alat ini gratis — gunakan dan bagikan.",
        .tagline = "alat untuk PC Anda",
        .feedbackBefore = "Masukan di ",
        .feedbackAfter = "",
    },
    {
        .code = "cs",
        .switchToDark = "Přepnout na tmavé téma",
        .switchToSystem = "Systémové téma",
        .switchToLight = "Přepnout na světlé téma",
        .languageTooltip = "Jazyk rozhraní",
        .about = "O aplikaci",
        .moreActions = "Další akce",
        .aboutNote = "Tento nástroj je zdarma — používejte a sdílejte.",
        .tagline = "nástroje pro váš PC",
        .feedbackBefore = "Zpětná vazba na ",
        .feedbackAfter = "",
    },
    {
        .code = "de",
        .switchToDark = "Zum dunklen Design wechseln",
        .switchToSystem = "Systemdesign",
        .switchToLight = "Zum hellen Design wechseln",
        .languageTooltip = "Sprache der Oberfläche",
        .about = "Über",
        .moreActions = "Weitere Aktionen",
        .aboutNote = "Dieses Werkzeug ist kostenlos — nutzen und weitergeben.",
        .tagline = "Werkzeuge für Ihren PC",
        .feedbackBefore = "Feedback auf ",
        .feedbackAfter = "",
    },
    {
        .code = "es",
        .switchToDark = "Cambiar a tema oscuro",
        .switchToSystem = "Tema del sistema",
        .switchToLight = "Cambiar a tema claro",
        .languageTooltip = "Idioma de la interfaz",
        .about = "Acerca de",
        .moreActions = "Más acciones",
        .aboutNote = "Esta utilidad es gratuita: úsala y compártela.",
        .tagline = "utilidades para tu PC",
        .feedbackBefore = "Comentarios en ",
        .feedbackAfter = "",
    },
    {
        .code = "fr",
        .switchToDark = "Passer au thème sombre",
        .switchToSystem = "Thème du système",
        .switchToLight = "Passer au thème clair",
        .languageTooltip = "Langue de l'interface",
        .about = "À propos",
        .moreActions = "Plus d'actions",
        .aboutNote = "Cet utilitaire est gratuit — utilisez-le et partagez-le.",
        .tagline = "utilitaires pour votre PC",
        .feedbackBefore = "Votre avis sur ",
        .feedbackAfter = "",
    },
    {
        .code = "it",
        .switchToDark = "Passa al tema scuro",
        .switchToSystem = "Tema di sistema",
        .switchToLight = "Passa al tema chiaro",
        .languageTooltip = "Lingua dell'interfaccia",
        .about = "Informazioni",
        .moreActions = "Altre azioni",
        .aboutNote = "Questa utility è gratuita: usala e condividila.",
        .tagline = "utility per il tuo PC",
        .feedbackBefore = "Feedback su ",
        .feedbackAfter = "",
    },
    {
        .code = "nl",
        .switchToDark = "Naar donker thema",
        .switchToSystem = "Systeemthema",
        .switchToLight = "Naar licht thema",
        .languageTooltip = "Taal van de interface",
        .about = "Over",
        .moreActions = "Meer acties",
        .aboutNote = "Dit hulpmiddel is gratis — gebruik en deel het.",
        .tagline = "hulpmiddelen voor je pc",
        .feedbackBefore = "Feedback op ",
        .feedbackAfter = "",
    },
    {
        .code = "pl",
        .switchToDark = "Przełącz na ciemny motyw",
        .switchToSystem = "Motyw systemowy",
        .switchToLight = "Przełącz na jasny motyw",
        .languageTooltip = "Język interfejsu",
        .about = "O programie",
        .moreActions = "Więcej działań",
        .aboutNote = "To narzędzie jest bezpłatne — korzystaj i udostępniaj.",
        .tagline = "narzędzia dla Twojego komputera",
        .feedbackBefore = "Opinie na ",
        .feedbackAfter = "",
    },
    {
        .code = "pt",
        .switchToDark = "Mudar para o tema escuro",
        .switchToSystem = "Tema do sistema",
        .switchToLight = "Mudar para o tema claro",
        .languageTooltip = "Idioma da interface",
        .about = "Sobre",
        .moreActions = "Mais ações",
        .aboutNote = "Este utilitário é gratuito — use e compartilhe.",
        .tagline = "utilitários para o seu PC",
        .feedbackBefore = "Comentários em ",
        .feedbackAfter = "",
    },
    {
        .code = "sv",
        .switchToDark = "Byt till mörkt tema",
        .switchToSystem = "Systemtema",
        .switchToLight = "Byt till ljust tema",
        .languageTooltip = "Gränssnittsspråk",
        .about = "Om",
        .moreActions = "Fler åtgärder",
        .aboutNote = "Det här verktyget är gratis — använd och dela det.",
        .tagline = "verktyg för din dator",
        .feedbackBefore = "Återkoppling på ",
        .feedbackAfter = "",
    },
    {
        .code = "tr",
        .switchToDark = "Koyu temaya geç",
        .switchToSystem = "Sistem teması",
        .switchToLight = "Açık temaya geç",
        .languageTooltip = "Arayüz dili",
        .about = "Hakkında",
        .moreActions = "Diğer işlemler",
        .aboutNote = "Bu araç ücretsizdir — kullanın ve paylaşın.",
        .tagline = "PC'niz için araçlar",
        .feedbackBefore = "",
        .feedbackAfter = " üzerinden geri bildirim",
    },
    {
        .code = "zh",
        .switchToDark = "切换到深色主题",
        .switchToSystem = "跟随系统主题",
        .switchToLight = "切换到浅色主题",
        .languageTooltip = "界面语言",
        .about = "关于",
        .moreActions = "更多操作",
        .aboutNote = "本工具免费使用，欢迎分享。",
        .tagline = "为你的电脑提供的工具",
        .feedbackBefore = "在 ",
        .feedbackAfter = " 上反馈",
    },
    {
        .code = "ja",
        .switchToDark = "ダークテーマに切り替え",
        .switchToSystem = "システムテーマ",
        .switchToLight = "ライトテーマに切り替え",
        .languageTooltip = "インターフェース言語",
        .about = "このアプリについて",
        .moreActions = "その他の操作",
        .aboutNote = "このツールは無料です。ぜひ使って共有してください。",
        .tagline = "PCのためのツール",
        .feedbackBefore = "",
        .feedbackAfter = " でフィードバック",
    },
    {
        .code = "ko",
        .switchToDark = "어두운 테마로 전환",
        .switchToSystem = "시스템 테마",
        .switchToLight = "밝은 테마로 전환",
        .languageTooltip = "인터페이스 언어",
        .about = "정보",
        .moreActions = "추가 작업",
        .aboutNote = "이 도구는 무료입니다 — 사용하고 공유하세요.",
        .tagline = "PC를 위한 도구",
        .feedbackBefore = "",
        .feedbackAfter = "에서 피드백",
    },
}};

static_assert(shellTexts.size() == allHarnoxLocales.size());
static_assert(
    [] {
        for (std::size_t i = 0; i < shellTexts.size(); ++i) {
            if (shellTexts[i].code != localeCode(allHarnoxLocales[i])) {
                return false;
            }
        }
        return true;
    }(),
    "rows must follow the order of HarnoxLocale");

} // namespace

HarnoxShellStrings harnoxShellStringsFor(HarnoxLocale locale, std::string_view webDomain)
{
    const auto index = static_cast<std::size_t>(locale);
    const ShellTexts& texts = shellTexts[index < shellTexts.size() ? index : 0];
    std::string feedbackLabel;
    feedbackLabel.reserve(texts.feedbackBefore.size() + webDomain.size() + texts.feedbackAfter.size());
    feedbackLabel.append(texts.feedbackBefore).append(webDomain).append(texts.feedbackAfter);
    return HarnoxShellStrings{
        .switchToDark = std::string(texts.switchToDark),
        .switchToSystem = std::string(texts.switchToSystem),
        .switchToLight = std::string(texts.switchToLight),
        .languageTooltip = std::string(texts.languageTooltip),
        .about = std::string(texts.about),
        .moreActions = std::string(texts.moreActions),
        .aboutNote = std::string(texts.aboutNote),
        .tagline = std::string(texts.tagline),
        .feedbackLabel = std::move(feedbackLabel),
    };
}

const state::Provider<HarnoxShellStrings> harnoxShellStringsProvider(
    "harnoxShellStringsProvider", [](state::Ref& ref) -> HarnoxShellStrings {
        const HarnoxLocale locale = ref.watch(harnoxLocaleProvider);
        return harnoxShellStringsFor(locale, webDomainOf(ref.watch(appSpecProvider).homeUrl));
    });

} // namespace harnox
